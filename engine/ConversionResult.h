#pragma once

namespace vantrel {

/// How a conversion or a PID search ended.
enum class ConversionResult {
    Complete,
    Stopped,
    EmptyInput,
    /// Neither 188-byte nor 192-byte packets.
    UnrecognisedInput,
    PidsNotFound,
    /// The whole input was read, but not one PES packet reached the output.
    NothingWritten,
    /// The whole input was read, but of what this stream's PID carried, nothing reached the output.
    NoAudioWritten,
    NoVideoWritten,
    /// The whole input was read, but packets behind some missing or extra bytes were passed over.
    LostAlignment,
    ReadFailed,
    WriteFailed,
};

}  // namespace vantrel
