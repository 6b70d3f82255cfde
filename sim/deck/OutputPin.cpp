/*
 * Connects to an input pin and pushes samples to it from a thread. OnConnect fetches the peer's
 * IMemInputPin and creates the allocator, and StartStreaming then commits the allocator and starts
 * the thread, on which Deliver copies bytes into samples. Disconnecting runs StopStreaming first,
 * so the thread has ended before the receiver and the allocator are released.
 */
#include "sim/deck/OutputPin.h"

#include <algorithm>
#include <utility>

namespace vantrel::sim {

void OutputPin::StartStreaming(std::function<void(const std::stop_token&)> stream) {
    // A thread stays joinable after its function has returned, so even a stream that ended by
    // itself needs StopStreaming before the next can start.
    if (!IsConnected() || thread_.joinable())
        return;
    allocator_->Commit();
    thread_ = std::jthread(std::move(stream));
}

void OutputPin::StopStreaming() {
    if (!thread_.joinable())
        return;
    thread_.request_stop();
    peer_->BeginFlush();  // frees the thread if the peer is holding it up
    thread_.join();
    // Comes after the join, so that no sample of the old stream reaches a peer that accepts data
    // again.
    peer_->EndFlush();
    allocator_->Decommit();
}

bool OutputPin::Deliver(std::span<const uint8_t> bytes) {
    ComPtr<IMediaSample> sample;
    BYTE* buffer = nullptr;
    // The size is checked first because kLargestSample is also the buffer size asked of the
    // allocator, and the copy below has no other bound.
    if (filter_.IsLost() || bytes.size() > kLargestSample ||
        FAILED(allocator_->GetBuffer(sample.GetAddressOf(), nullptr, nullptr, 0)) ||
        FAILED(sample->GetPointer(&buffer)))
        return false;
    std::copy(bytes.begin(), bytes.end(), buffer);
    sample->SetActualDataLength(static_cast<LONG>(bytes.size()));
    // A peer that wants no more answers S_FALSE, which SUCCEEDED would let through.
    return receiver_->Receive(sample.Get()) == S_OK;
}

STDMETHODIMP OutputPin::Connect(IPin* input, const AM_MEDIA_TYPE* type) {
    if (type && QueryAccept(type) != S_OK)
        return VFW_E_TYPE_NOT_ACCEPTED;
    if (const HRESULT result = MayConnect(); result != S_OK)
        return result;
    if (const HRESULT result = input->ReceiveConnection(this, &type_); FAILED(result))
        return result;
    if (const HRESULT result = OnConnect(*input); FAILED(result)) {
        // The input already counts itself as connected, so both ends are undone. peer_ is not set
        // yet, which leaves this pin unconnected.
        OnDisconnect();
        input->Disconnect();
        return result;
    }
    peer_ = input;
    return S_OK;
}

HRESULT OutputPin::OnConnect(IPin& input) {
    ALLOCATOR_PROPERTIES wanted{.cBuffers = 2, .cbBuffer = kLargestSample, .cbAlign = 1, .cbPrefix = 0};
    ALLOCATOR_PROPERTIES granted{};
    HRESULT result = input.QueryInterface(IID_IMemInputPin, OutPointer(receiver_));
    if (SUCCEEDED(result))
        result = CoCreateInstance(CLSID_MemoryAllocator, nullptr, CLSCTX_INPROC_SERVER, IID_IMemAllocator,
                                  OutPointer(allocator_));
    if (SUCCEEDED(result))
        result = allocator_->SetProperties(&wanted, &granted);
    // FALSE tells the peer that the samples are not read-only.
    return SUCCEEDED(result) ? receiver_->NotifyAllocator(allocator_.Get(), FALSE) : result;
}

void OutputPin::OnDisconnect() {
    StopStreaming();
    receiver_.Reset();
    allocator_.Reset();
}

}  // namespace vantrel::sim
