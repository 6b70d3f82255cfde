/*
 * Holds the window's fixed texts as pairs, Japanese first and English second, for the code that
 * labels the controls. The constants are constexpr at namespace scope and so have internal
 * linkage, which lets several source files include this header without clashing definitions. In
 * the arrays the position of an entry carries its meaning, so entries should not be reordered or
 * inserted without checking the code that indexes them.
 */
#pragma once

#include "platform/Bilingual.h"

/// The captions that differ between the two languages, named for their controls.
namespace vantrel::captions {

// The frame of the window
constexpr Bilingual grpGroup{L" キャプチャデバイス ", L" Capture Device "};
constexpr Bilingual lblTime{L"分間", L"Min."};
constexpr Bilingual btnRec{L"開 始", L"Rec."};
constexpr Bilingual btnStop{L"停 止", L"Stop"};
constexpr Bilingual chkFileName{L"ファイル名", L"File Name"};
// The ten minutes are part of the text in both languages; a different step needs both strings
// changed.
constexpr Bilingual btnTimeAdd{L"１０分延長", L"Add 10min."};
// Only the Japanese text starts with a blank, so the two are not interchangeable where something
// is put in front of them.
constexpr Bilingual kRecording{L" 録画中", L"Recording"};
constexpr Bilingual TabSheet1{L" 予約情報 ", L"Reserve"};
constexpr Bilingual TabSheet2{L" データ情報 ", L"Data Info."};
constexpr Bilingual TabSheet5{L" 各種設定 ", L"Setting"};

// Reservations
constexpr Bilingual chkTimer{L"タイマー設定 ", L"Timer Reserve "};
constexpr Bilingual lblWeek{L"毎週予約", L"Weekly"};
constexpr Bilingual lblStart{L"開始時刻", L"Start"};
constexpr Bilingual lblEnd{L"終了時刻", L"End"};
constexpr Bilingual lblAfter{L"終了時", L"After"};
constexpr Bilingual lblFileRsv{L"ファイル名", L"File Name"};
constexpr Bilingual btnAdd{L"登 録", L"Reg"};
constexpr Bilingual btnEsc{L"取 消", L"Cancel"};
constexpr Bilingual btnEdit{L"修 正", L"Edit"};
constexpr Bilingual btnDel{L"削 除", L"Delete"};
constexpr Bilingual btnClear{L"クリア", L"Clear"};
// Monday is entry 0 and Sunday entry 6, the same count as the day index in DatePattern.cpp. A
// Windows SYSTEMTIME counts from Sunday as 0 and would need converting first.
constexpr Bilingual kWeekdays[] = {{L"月", L"Mo"}, {L"火", L"Tu"}, {L"水", L"We"}, {L"木", L"Th"},
                                   {L"金", L"Fr"}, {L"土", L"Sa"}, {L"日", L"Su"}};
// Entry 0 stands for doing nothing; the four real actions follow at 1 to 4.
constexpr Bilingual kPowerActions[] = {{L"なし", L"none"},
                                       {L"シャットダウン", L"shutdown"},
                                       {L"スタンバイ", L"standby"},
                                       {L"休止状態", L"hibernate"},
                                       {L"パワーオフ", L"power off"}};
constexpr Bilingual kReserveColumns[] = {
    {L"開始時刻", L"START TIME"}, {L"終了時刻", L"END TIME"}, {L"状態", L"STATUS"}};
// Entry 0 is blank in both languages, for a row without a status to show. Run, Abort and Done are
// 1, 2 and 3.
constexpr Bilingual kReserveStatuses[] = {
    {L"", L""}, {L"実行中", L"Run"}, {L"中断", L"Abort"}, {L"終了", L"Done"}};

// Batch conversion
constexpr Bilingual lblRemuxIN{L"入力ファイル名", L" Input Filename"};
constexpr Bilingual lblRemuxOut{L"出力ファイル名", L"Output Filename"};
// btnOpen and btnSave carry the same words, so only their place in the window tells the input
// button from the output one.
constexpr Bilingual btnOpen{L"参 照", L"File .."};
constexpr Bilingual btnSave{L"参 照", L"File .."};
constexpr Bilingual btnPID{L"PID検索", L"PID Search"};
// Shares its Japanese text with btnRec, but the English differs: "Start" here, "Rec." there.
constexpr Bilingual btnStart{L"開 始", L"Start"};
constexpr Bilingual lblStat{L"状 況", L"STATUS"};
constexpr Bilingual btnRemuxAdd{L"追 加", L"Add Job"};
constexpr Bilingual btnRemuxDel{L"削 除", L"Del Job"};
constexpr Bilingual btnRemuxClear{L"クリア", L"Clear Job"};
constexpr Bilingual btnOutDir{L"フォルダ設定", L"Out Folder"};
constexpr Bilingual chkFolder{L"出力先固定", L"Fixed Out Folder"};
constexpr Bilingual kJobColumns[] = {{L"入力ファイル", L"Input Filename"},
                                     {L"出力ファイル", L"Output Filename"}};

// Settings
constexpr Bilingual chkPES{L"PSで出力", L"Output PS"};
constexpr Bilingual chkTrimPacket{L"パケットを188バイトに変換", L"Convert 188 bytes"};
// The text is about checking PTS, whatever the control's name suggests.
constexpr Bilingual chkIFrame{L"PTSをチェックする", L"Check PTS"};
constexpr Bilingual chkSyncByte{L"同期バイトまで削除する", L"Delete to SyncByte"};
constexpr Bilingual chkPrivateStream{L"プライベートストリームもチェック", L"Check Private Stream"};
constexpr Bilingual chkPowerOn{L"キャプチャ開始でビデオ電源オン", L"Video Power On at Capture Start"};
constexpr Bilingual chkPowerOff{L"キャプチャ停止でビデオ電源オフ", L"Video Power Off at Capture Stop"};
// This caption and the next are worded as negatives: a tick means that the deck's power is left
// alone for a reservation. ReservePowerOn and ReservePowerOff in AppSettings.h have the same
// sense, opposite to PowerOn and PowerOff.
constexpr Bilingual chkReservePowerOn{L"予約時、ビデオの電源をオンしない",
                                      L"Does not \"Video Power On\" at reserve"};
constexpr Bilingual chkReservePowerOff{L"予約時、ビデオの電源をオフしない",
                                       L"Does not \"Video Power Off\" at reserve"};
constexpr Bilingual chkTaskTray{L"最小化時にタスクトレイに入れる", L"Minimized to Task Tray"};
constexpr Bilingual chkFileExist{L"ファイルの存在チェック", L"Check File Exists"};
constexpr Bilingual chkAddDelay{L"ファイル名にディレイを追加する", L"Add delay to File Name"};
constexpr Bilingual chkDateFormat{L"ファイル名に日付を追加する", L"Add Date to File Name"};
constexpr Bilingual lblDateFormat{L"日付のフォーマット :", L"Date Format :"};
constexpr Bilingual lblPSExt{L"PS出力の拡張子 :", L"PS File Ext. :"};
constexpr Bilingual lblTS188Ext{L"188 Bytes TS出力の拡張子 :", L"188 Bytes TS File Ext. :"};
constexpr Bilingual lblTS192Ext{L"192 Bytes TS出力の拡張子 :", L"192 Bytes TS File Ext. :"};
constexpr Bilingual lblNameFormat{L"ファイル名のフォーマット :", L"File Name Format :"};
// Completes lblNameFormat: the pattern applies when no file name has been given.
constexpr Bilingual lblNameFormat2{L"(ファイル名指定無しの場合)", L"(Default File Name)"};
constexpr Bilingual btnDir{L"フォルダ設定", L"Save Folder"};
constexpr Bilingual btnFolderOpen{L"フォルダオープン", L"Open Folder"};

}  // namespace vantrel::captions
