/*
 * Lays out two columns of captioned value panels and fills them from snapshots of the stream.
 * ShowStream turns one snapshot into texts for video, audio and delay, while ShowStamps refreshes
 * the time stamps alone. Both pass the stamps through the same helpers, where a missing value and
 * a set of empty texts mean different things: the first keeps what is on screen, the second blanks
 * it.
 */
#include "app/window/DataPage.h"

#include "app/rules/Captions.h"

namespace vantrel {

namespace {

constexpr int kLabelRows = 5;
constexpr const wchar_t* kLabels[2][kLabelRows] = {
    {L"Size", L"Aspect Ratio", L"Frame Rate", L"Bit Rate", L"PTS"},
    {L"Layer", L"Bit Rate", L"Frequency", L"Delay (PTS)", L"PTS"},
};

// Column 1, row 2 gives left 24 + 320 = 344 and top 22 + 70 = 92. ValuePanel builds on the same
// rectangle, so a caption and its value stay level.
Bounds LabelBounds(int column, int row) {
    return {24 + column * 320, 22 + row * 35, 116, 29};
}

void ShowStampsIn(TextPanel& first, TextPanel& last, TextPanel& span,
                  const std::optional<StampTexts>& stamps) {
    // Without stamps the three panels keep their last texts.
    if (!stamps)
        return;
    first.SetText(stamps->first);
    last.SetText(stamps->last);
    span.SetText(stamps->span);
}

}  // namespace

DataPage::DataPage(PageControl& pages, wchar_t decimal_separator)
    : TabSheet2(pages, captions::TabSheet2), decimal_separator_(decimal_separator) {
    constexpr TextPanel::Look kLook{BDR_RAISEDINNER, DT_CENTER, 0xBBF5F7};
    // Captions exist for rows 0 to 4 only; the value panels in rows 5 and 6 continue the PTS row
    // and have none. The deque keeps each label at its address while more are added.
    for (const int column : {0, 1}) {
        for (int row = 0; row < kLabelRows; ++row)
            labels_.emplace_back(TabSheet2, LabelBounds(column, row), kLook, kLabels[column][row]);
    }
}

void DataPage::ShowStream(const StreamSnapshot& stream) {
    const VideoTexts video = DescribeVideo(stream.LastVideoInfo, decimal_separator_);
    pnlVSize.SetText(video.size);
    pnlVAspect.SetText(video.aspect);
    pnlVFrameRate.SetText(video.frame_rate);
    pnlVBitRate.SetText(video.bit_rate);
    // An empty size text stands for no video to describe, so empty stamps are passed to clear the
    // panels instead of leaving old ones beside blank values.
    ShowVideoStamps(video.size.empty() ? StampTexts{}
                                       : DescribeStamps(stream.FirstVideoPts, stream.LastVideoPts));

    const AudioTexts audio = DescribeAudio(stream.LastAudioInfo, decimal_separator_);
    pnlALayer.SetText(audio.layer);
    pnlABitRate.SetText(audio.bit_rate);
    pnlAFrequency.SetText(audio.frequency);
    ShowAudioStamps(audio.layer.empty() ? StampTexts{}
                                        : DescribeStamps(stream.FirstAudioPts, stream.LastAudioPts));

    const std::wstring delay = DelayText(stream, decimal_separator_);
    // The unit is added only to a real value, so an unknown delay does not show a lone "ms".
    pnlDelay.SetText(delay.empty() ? delay : delay + L" ms");
}

void DataPage::ShowStamps(const StreamSnapshot& stream) {
    ShowVideoStamps(DescribeStamps(stream.FirstVideoPts, stream.LastVideoPts));
    ShowAudioStamps(DescribeStamps(stream.FirstAudioPts, stream.LastAudioPts));
}

TextPanel DataPage::ValuePanel(int column, int row) {
    const Bounds label = LabelBounds(column, row);
    // The value starts 4 to the right of its caption: in column 0 that is 24 + 116 + 4 = 144.
    return {TabSheet2,
            {label.left + label.width + 4, label.top, 168, label.height},
            {EDGE_SUNKEN, DT_LEFT, 0xE8E8E8}};
}

void DataPage::ShowVideoStamps(const std::optional<StampTexts>& stamps) {
    ShowStampsIn(pnlVPTS, pnlEVPTS, pnlDeltaVPTS, stamps);
}

void DataPage::ShowAudioStamps(const std::optional<StampTexts>& stamps) {
    ShowStampsIn(pnlAPTS, pnlEAPTS, pnlDeltaAPTS, stamps);
}

}  // namespace vantrel
