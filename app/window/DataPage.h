#pragma once

#include <deque>

#include "app/rules/StreamTexts.h"
#include "ui/PageControl.h"

namespace vantrel {

/// What the running recording or conversion has found in its stream: video on the left, audio on the right.
class DataPage {
public:
    DataPage(PageControl& pages, wchar_t decimal_separator);

    /// The status tick's share.
    void ShowStream(const StreamSnapshot& stream);
    /// The time stamps at the end of a recording or a job.
    void ShowStamps(const StreamSnapshot& stream);

    TabSheet TabSheet2;
    TextPanel pnlVSize = ValuePanel(0, 0);
    TextPanel pnlVAspect = ValuePanel(0, 1);
    TextPanel pnlVFrameRate = ValuePanel(0, 2);
    TextPanel pnlVBitRate = ValuePanel(0, 3);
    TextPanel pnlVPTS = ValuePanel(0, 4);
    TextPanel pnlEVPTS = ValuePanel(0, 5);
    TextPanel pnlDeltaVPTS = ValuePanel(0, 6);
    TextPanel pnlALayer = ValuePanel(1, 0);
    TextPanel pnlABitRate = ValuePanel(1, 1);
    TextPanel pnlAFrequency = ValuePanel(1, 2);
    TextPanel pnlDelay = ValuePanel(1, 3);
    TextPanel pnlAPTS = ValuePanel(1, 4);
    TextPanel pnlEAPTS = ValuePanel(1, 5);
    TextPanel pnlDeltaAPTS = ValuePanel(1, 6);

private:
    TextPanel ValuePanel(int column, int row);
    /// Nothing leaves the panels as they are.
    void ShowVideoStamps(const std::optional<StampTexts>& stamps);
    void ShowAudioStamps(const std::optional<StampTexts>& stamps);

    std::deque<TextPanel> labels_;
    wchar_t decimal_separator_;
};

}  // namespace vantrel
