/*
 * Takes source packets from the upstream pin and, while the deck records, appends them to a file
 * without their prefixes. Transport::Receive hands each sample to Take, which waits for a running
 * deck, then for the pacer if the deck is paced, then writes and counts the bytes. The waits hold
 * up the upstream thread until a flush, a stop or the loss of the device cancels them.
 */
#include "sim/deck/RecordingPin.h"

#include <fstream>

#include "sim/deck/SourcePackets.h"
#include "sim/deck/Waiting.h"

namespace vantrel::sim {
namespace {

// Needs a whole number of source packets, which Take has checked, because first() must not run
// past the end of the span.
bool AppendWithoutPrefixes(const std::filesystem::path& path, std::span<const uint8_t> source_packets) {
    std::string packets;
    for (auto rest = source_packets; !rest.empty(); rest = rest.subspan(kSourcePacketSize)) {
        const auto packet = rest.first(kSourcePacketSize).last(kTransportPacketSize);
        packets.append(packet.begin(), packet.end());
    }
    std::ofstream file(path, std::ios::binary | std::ios::app);
    // Flushing here brings a failed write into the result; the destructor would close the file
    // without reporting it.
    return file.write(packets.data(), std::ssize(packets)).flush().good();
}

}  // namespace

STDMETHODIMP RecordingPin::QueryInterface(REFIID iid, void** object) {
    // IMemInputPin lives in a separate facet, so it is picked out before the base class sees the
    // request.
    return iid == IID_IMemInputPin ? HandOut(&transport_, object) : Pin::QueryInterface(iid, object);
}

STDMETHODIMP RecordingPin::EndOfStream() {
    // The end waits its turn like a sample, so playback does not finish while the filter is paused
    // or the deck is stalled.
    if (!AwaitRunningDeck())
        return VFW_E_WRONG_STATE;
    // As in the platform's own filters, an abort is followed by the ordinary end of the stream.
    if (const HRESULT refusal = deck_.Refusal(Call::Playback))
        filter_.Notify(EC_ERRORABORT, refusal, 0);
    filter_.Notify(EC_COMPLETE, S_OK, reinterpret_cast<LONG_PTR>(static_cast<IBaseFilter*>(&filter_)));
    deck_.With([](Deck::State& state) { state.status.playback_finished = true; });
    return S_OK;
}

STDMETHODIMP RecordingPin::BeginFlush() {
    // Cancels the waits in Take and EndOfStream. Without it, OutputPin::StopStreaming could wait
    // forever in its join.
    flushing_ = true;
    return S_OK;
}

STDMETHODIMP RecordingPin::EndFlush() {
    flushing_ = false;
    return S_OK;
}

STDMETHODIMP RecordingPin::Transport::Receive(IMediaSample* sample) {
    BYTE* bytes = nullptr;
    if (const HRESULT result = sample->GetPointer(&bytes); FAILED(result))
        return result;
    return pin_.Take({bytes, static_cast<size_t>(sample->GetActualDataLength())});
}

HRESULT RecordingPin::Take(std::span<const uint8_t> source_packets) {
    if (source_packets.size() % kSourcePacketSize != 0)
        return VFW_E_SAMPLE_REJECTED;
    if (!AwaitRunningDeck())
        return VFW_E_WRONG_STATE;

    // One copy of the settings serves the whole sample, so a change made during the pacing wait
    // counts from the next sample on.
    const DeckSettings settings = deck_.Settings();
    if (settings.paced) {
        const auto due = pacer_.Due(source_packets);
        if (!HoldUntil([&] { return Pacer::Clock::now() >= due; }, [&] { return IsCancelled(); }))
            return VFW_E_WRONG_STATE;
    }
    const bool records = settings.in_record && !settings.written_file.empty();
    if (records && !AppendWithoutPrefixes(settings.written_file, source_packets)) {
        filter_.Notify(EC_ERRORABORT, E_FAIL, 0);
        return E_FAIL;
    }
    // Bytes count whether or not they were recorded, but not when the write failed.
    deck_.With([&](Deck::State& state) { state.status.bytes_received += source_packets.size(); });
    return S_OK;
}

bool RecordingPin::AwaitRunningDeck() {
    const auto takes_data = [](const Deck::State& state) {
        // The limit is tested between samples, not within one. If silent_after equals one and a
        // half samples, two samples are taken and the third waits.
        return state.status.bytes_received < state.settings.silent_after;
    };
    return HoldUntil([&] { return filter_.State() == State_Running && deck_.With(takes_data); },
                     [&] { return IsCancelled(); });
}

}  // namespace vantrel::sim
