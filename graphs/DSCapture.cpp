/*
 * Joins the deck's graph, the filter chain, the device lists and the sample handler behind one
 * interface, and keeps their steps in order. Starting a run and commanding the deck go through
 * Reconnected first, which binds a lost deck anew. Wherever a graph with a chain is about to be
 * replaced, the chain is cleared beforehand.
 */
#include "graphs/DSCapture.h"

#include <utility>

#include "graphs/DeckCommands.h"
#include "graphs/DeckGraph.h"
#include "graphs/DeviceLists.h"
#include "graphs/FilterChain.h"
#include "graphs/SampleHandler.h"

namespace vantrel {

// PollCompletion passes event codes on unchanged, so the number that the header spells out without
// DirectShow must equal the real one.
static_assert(CDSCapture::kPlayedCompletely == EC_COMPLETE);

// In the order of their dependence: the chain leaves the graph first, and the handler outlives both.
struct CDSCapture::Members {
    Members(StreamEngine& engine, ErrorDisplay display) : errors(std::move(display)), handler(engine) {}

    /// The graph, with its deck bound anew if it was lost.
    const DeckGraph& Reconnected() {
        if (graph.IsDeckLost()) {
            // The chain's filters sit in the graph that Reopen discards, so they go first. The
            // reporter's display does nothing, which keeps an absent deck silent; the graph
            // returned may then have no deck.
            chain.ClearChain();
            graph.Reopen(ErrorReporter([](const std::wstring&) {}));
        }
        return graph;
    }

    ErrorReporter errors;
    TSampleGrabberCB handler;
    DeviceLists lists;
    DeckGraph graph{errors};
    FilterChain chain{graph, errors};
};

CDSCapture::CDSCapture(StreamEngine& engine, ErrorDisplay display)
    : m_(std::make_unique<Members>(engine, std::move(display))) {}

// Defaulted here, where Members is complete, because unique_ptr cannot delete an incomplete type.
CDSCapture::~CDSCapture() = default;

bool CDSCapture::LoadDevices() {
    ClearChain();
    if (!m_->graph.CreateEmpty())
        return false;
    m_->lists.ScanDevices();
    return m_->lists.HasDeck();
}

void CDSCapture::NextDeviceName(std::wstring& name) {
    name = m_->lists.NextDeviceName();
}

void CDSCapture::NextFilterName(std::wstring& name) {
    name = m_->lists.NextFilterName();
}

bool CDSCapture::UseDevice(int index) {
    const TCapDeviceInfo deck = m_->lists.Deck(index);
    // Compares moniker pointers. An index outside the list gives a null moniker, which equals the
    // selection while no deck has been chosen.
    if (m_->graph.IsSelected(deck))
        return false;
    ClearChain();
    return m_->graph.UseDeviceMoniker(deck);
}

bool CDSCapture::ReconnectDeck() {
    return m_->Reconnected().HasDeck();
}

void CDSCapture::ClearChain() {
    m_->chain.ClearChain();
}

bool CDSCapture::AppendChainFilter(std::wstring name) {
    // Drops one leading ampersand, so "&Name" is looked up as "Name".
    if (name.starts_with(L'&'))
        name.erase(0, 1);
    const TCapDeviceInfo filter = m_->lists.LastFilterNamed(name);
    if (!filter.Moniker)
        return false;
    // Reopening replaces the graph, so it is done just before the first filter, while there is no
    // chain to lose. Unlike Reconnected, it shows its messages.
    if (m_->graph.NeedsReopening() && m_->chain.IsEmpty() && !m_->graph.Reopen(m_->errors))
        return false;
    return m_->chain.AppendChainMoniker(filter);
}

bool CDSCapture::LinkChain(bool forward) {
    return m_->chain.LinkChain(forward);
}

bool CDSCapture::SetSourceFile(const std::filesystem::path& file_name) {
    return m_->chain.SetSourceFile(file_name);
}

bool CDSCapture::InstallGrabber() {
    return m_->chain.InstallGrabber(m_->handler);
}

void CDSCapture::BeginCapture(File file, bool trim_packet, bool conv_pes) {
    m_->handler.BeginCapture(std::move(file), trim_packet, conv_pes);
}

bool CDSCapture::EndCapture() {
    return m_->handler.EndCapture();
}

bool CDSCapture::CaptureWriteFailed() const {
    return m_->handler.CaptureWriteFailed();
}

uint64_t CDSCapture::CapturedBytes() const {
    return m_->handler.CapturedBytes();
}

void CDSCapture::ResetCarry() {
    m_->handler.ResetCarry();
}

bool CDSCapture::RunGraph() {
    // This can clear the chain, so IsEmpty must be asked afterwards. After a lost deck the run
    // then fails instead of starting with nothing to move.
    m_->Reconnected();
    return m_->graph.RunGraph(/*has_chain=*/!m_->chain.IsEmpty());
}

bool CDSCapture::HaltGraph() {
    // A callback may still be finishing when the filters have stopped, so the graph polls the
    // handler until it is idle. Ten seconds without that count as a failure.
    return m_->graph.HaltGraph([this] { return m_->handler.IsBusy(); });
}

int32_t CDSCapture::PollCompletion() {
    return m_->graph.PollCompletion();
}

bool CDSCapture::DeckPowerOn() {
    return SwitchDeckOn(m_->Reconnected()) == PowerSwitch::Switched;
}

bool CDSCapture::DeckPowerOff() {
    return SwitchDeckOff(m_->Reconnected()) == PowerSwitch::Switched;
}

bool CDSCapture::DeckRecordPause() {
    return SetRecordingMode(m_->Reconnected(), ED_MODE_RECORD_FREEZE);
}

bool CDSCapture::DeckRecord() {
    return SetRecordingMode(m_->Reconnected(), ED_MODE_RECORD);
}

bool CDSCapture::DeckStop() {
    // Leaves the power as it is, unlike the two recording commands.
    return SetTransportMode(m_->Reconnected(), ED_MODE_STOP);
}

}  // namespace vantrel
