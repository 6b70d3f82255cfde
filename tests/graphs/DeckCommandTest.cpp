#include "tests/graphs/GraphTest.h"

namespace vantrel::test {
namespace {

using sim::Call;
using sim::Power;

using DeckCommand = GraphTest;

sim::DeckSettings Refusing(Call call, Power power = Power::On, int32_t result = sim::kRefused) {
    return {.power = power, .refusals = {{call, result}}};
}

TEST_F(DeckCommand, SendsWhatTheDecksStateCallsFor) {
    constexpr int32_t kNotReady = 21;  // deck drivers also answer with plain, positive Windows error codes
    const struct {
        bool (CDSCapture::*operation)();
        sim::DeckSettings deck;
        bool result;
        Commands commands;
    } cases[] = {
        {&CDSCapture::DeckPowerOn, {.power = Power::Off}, true, {"power on"}},
        {&CDSCapture::DeckPowerOn, {.power = Power::Standby}, true, {"power on"}},
        {&CDSCapture::DeckPowerOn, {}, false, {}},
        {&CDSCapture::DeckPowerOn, Refusing(Call::ReadPower, Power::Off), false, {}},
        {&CDSCapture::DeckPowerOn, Refusing(Call::SwitchPower, Power::Off), false, {"power on"}},
        {&CDSCapture::DeckPowerOff, {}, true, {"power off"}},
        {&CDSCapture::DeckPowerOff, {.power = Power::Standby}, false, {}},
        {&CDSCapture::DeckRecordPause, {.power = Power::Off}, true, {"power on", "record-pause"}},
        {&CDSCapture::DeckRecordPause, Refusing(Call::RecordPause), false, {"record-pause"}},
        {&CDSCapture::DeckRecord, {.power = Power::Standby}, true, {"power on", "record"}},
        {&CDSCapture::DeckRecord, Refusing(Call::SwitchPower, Power::Standby), false, {"power on"}},
        {&CDSCapture::DeckRecord, Refusing(Call::ReadPower, Power::Standby), true, {"record"}},
        {&CDSCapture::DeckRecord, Refusing(Call::Record, Power::On, kNotReady), false, {"record"}},
        {&CDSCapture::DeckRecord, {.power = Power::Off, .has_transport = false}, true, {"power on"}},
        {&CDSCapture::DeckStop, {.power = Power::Off}, true, {"stop"}},
        {&CDSCapture::DeckStop, Refusing(Call::TransportStop), false, {"stop"}},
        {&CDSCapture::DeckStop, {.has_transport = false}, true, {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(&test - cases);
        OpenDeck(test.deck);
        EXPECT_EQ((*DSCap.*test.operation)(), test.result);
        EXPECT_EQ(sim::Status(0).commands, test.commands);
    }
}

}  // namespace
}  // namespace vantrel::test
