#pragma once

// Steers the simulated decks of this process; link the target SimDeck. A program that does not is steered
// through its environment (see DeckEnvironment.h). Every function may be called from any thread at any time.
//
// Ten decks are registered, always in this order, and only those plugged in can be bound:
//   0, 1     "D-VHS Deck", vendor "Simulated", model "SD-1"
//   2, 3     "D-VHS Deck", neither vendor nor model
//   4 to 9   "D-VHS Deck", vendor "Simulated", model "SD-2"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <string>
#include <vector>

#ifdef SimDeck_EXPORTS
#define SIM_DECK_API __declspec(dllexport)
#else
#define SIM_DECK_API __declspec(dllimport)
#endif

namespace vantrel::sim {

constexpr int kDeckCount = 10;
constexpr uint64_t kEndless = std::numeric_limits<uint64_t>::max();
constexpr auto kRefused = static_cast<int32_t>(0x80004005);  // E_FAIL

enum class Power { On, Standby, Off };

/// What a deck can be told to refuse.
enum class Call {
    Connect,  ///< either pin
    Run,
    Stop,  ///< that filter then goes on sending until it is disconnected, and never runs again
    ReadPower,
    SwitchPower,
    RecordPause,
    Record,
    TransportStop,
    Playback,  ///< takes the data, but reports EC_ERRORABORT before the end of the stream
};

struct DeckSettings {
    /// A file of 188-byte or 192-byte packets. Each run of a capture graph plays it from its start, without
    /// any transport command, as long as the power is on. 192-byte packets are sent as they are; 188-byte
    /// packets get their number as a big-endian prefix. At the end of the tape the deck just falls silent.
    std::filesystem::path tape = {};
    /// How often the tape is played, or kEndless. Its time stamps start again with each pass.
    uint64_t passes = 1;
    /// Sends and takes data at the speed of the stream's PCRs, instead of as fast as it can.
    bool paced = false;
    /// The sizes of the samples sent, used in turn; each from 1 to 192000 bytes.
    std::vector<size_t> sample_sizes = {128 * 192};
    /// In each run, the deck stalls once it has sent or taken this many bytes, until this is raised.
    uint64_t silent_after = kEndless;

    /// The 188-byte packets that arrive while the deck is in record are appended to this file.
    std::filesystem::path written_file = {};
    /// Each line of the command log is also appended to this file, behind the deck's number and a blank.
    std::filesystem::path log_file = {};

    /// The commands change these two.
    Power power = Power::On;
    bool in_record = false;

    bool is_vcr = true;
    bool has_transport = true;
    /// The calls that fail, each with its HRESULT.
    std::map<Call, int32_t> refusals = {};
    /// How long the deck stays between two states. With a start delay the graph's Run gives S_FALSE.
    std::chrono::milliseconds start_delay{0};
    std::chrono::milliseconds stop_delay{0};
};

struct DeckStatus {
    /// Every command received, refused or not: "power on", "power standby", "power off", "record-pause",
    /// "record", "stop", and "halt" when the graph stops the deck. "run" when streaming has begun.
    std::vector<std::string> commands;

    // Of the latest run, in source packets' bytes. A byte counts as sent once its receiver has returned.
    uint64_t bytes_sent = 0;
    uint64_t bytes_received = 0;
    bool tape_finished = false;
    /// The end of the stream has arrived, and the graph has been told.
    bool playback_finished = false;
};

/// Unplugs every deck, those of the environment too, and forgets all settings and logs.
SIM_DECK_API void Reset();
/// Plugs a deck in, or replaces the settings of one that is. The tape and its pace change at the next run.
SIM_DECK_API void PlugIn(int deck, const DeckSettings& settings = {});
/// No filter can be made for the deck until it is plugged in again, and those that exist stay dead even then.
/// Their graphs get EC_DEVICE_LOST now, and again, with a second parameter of 1, when the deck is back.
SIM_DECK_API void Unplug(int deck);
/// Has the deck's filters report an error event, such as EC_ERRORABORT, to their graphs.
SIM_DECK_API void PostEvent(int deck, int32_t event_code);

/// Lets a call fail from now on; a result of 0 lets it succeed again.
SIM_DECK_API void Refuse(int deck, Call call, int32_t result = kRefused);
/// Changes DeckSettings::silent_after: 0 stalls the deck now, kEndless lets it go on.
SIM_DECK_API void FallSilentAfter(int deck, uint64_t bytes);

SIM_DECK_API DeckSettings Settings(int deck);
SIM_DECK_API DeckStatus Status(int deck);
/// The simulation's filters and enumerators that somebody still holds.
SIM_DECK_API int LiveComObjects();

}  // namespace vantrel::sim
