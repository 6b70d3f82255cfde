/*
 * Holds the message box texts as Japanese and English pairs, apart from the application title,
 * which is the same in both. That title is more than a caption: SingleInstance.cpp uses it as the
 * name of the mutex that marks a running copy. Programs built with different titles would
 * therefore not recognise each other as the same one.
 */
#pragma once

#include "platform/Bilingual.h"

/// The texts of the message boxes that come in both languages.
namespace vantrel::messages {

// Captions of the boxes
constexpr wchar_t kApplicationTitle[] = L"D-VHS Strandel by Halvik";
constexpr Bilingual kError{L"エラー", L"ERROR"};
constexpr Bilingual kQuestion{L"質問", L"Question"};

// Start-up
constexpr Bilingual kNoDeck{L"キャプチャデバイスが見つかりません。", L"Cannot find capture device"};
constexpr Bilingual kNoGrabber{L"SampleGrabberがフィルタとして登録されていません",
                               L"SampleGrabberis not registered"};

// Recording
constexpr Bilingual kNoMinutes{L"録画時間を指定してください", L"Please set rocerd time"};
constexpr Bilingual kOverwrite{L"既にファイルが存在しています。上書きしても良いですか？",
                               L"File Already Exists. Over Write ?"};
constexpr Bilingual kCannotOpenOutput{L"ファイルをオープンできません", L"Cannot open output file"};
// The same wording as the WriteFailed reason in BatchReport.cpp, but a separate copy, so a change
// to one does not reach the other.
constexpr Bilingual kCannotWriteOutput{L"ファイルに書き込めません", L"Cannot write output file"};
constexpr Bilingual kNothingRecorded{L"何も録画されませんでした", L"Nothing was recorded"};
constexpr Bilingual kNoSoundRecorded{L"録画に音声がありません", L"The recording has no sound"};
constexpr Bilingual kNoPicturesRecorded{L"録画に映像がありません", L"The recording has no pictures"};
constexpr Bilingual kDeckFellSilent{L"録画の終了前にデータが途切れました",
                                    L"The deck stopped sending before the recording ended"};

// Reservations. The number of slots goes between the first two.
constexpr Bilingual kListFull{L"予約は最大", L"Reserve MAX : "};
// Japanese needs words after the number and English does not: with 30 slots the parts join to
// "予約は最大30個です" or "Reserve MAX : 30".
constexpr Bilingual kListFullEnd{L"個です", L""};
constexpr Bilingual kEndNotAfterStart{L"終了時刻が開始時刻と同じか、開始時刻より前になっています",
                                      L"Please check START TIME and END TIME"};
// About a start that lies in the past, whereas kEndNotAfterStart compares the two times of one
// reservation and covers equal times too.
constexpr Bilingual kStartPassed{L"すでに開始時刻を過ぎています", L"It has passed over START TIME"};
constexpr Bilingual kCannotEditRunning{L"現在実行中の予約は修正できません",
                                       L"The reservation under present execution is uncorrectable"};
constexpr Bilingual kCannotDeleteRunning{L"現在実行中の予約は削除できません",
                                         L"The reservation under present execution cannot be deleted."};
constexpr Bilingual kDeleteReserve{L"指定した予約を削除しても良いですか？", L"Delete Selected Reserve ?"};
constexpr Bilingual kClearReserves{L"全ての予約をクリアしても良いですか？", L"Clear All Reserve ?"};

// Batch conversion
constexpr Bilingual kNoJobs{L"変換するファイルを「追加」ボタンで追加して下さい", L"Please Add Job."};

}  // namespace vantrel::messages
