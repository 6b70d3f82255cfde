/*
 * Edits the reservation list through the form's controls and checks the result in the stored
 * strings. The fixture opens the form with given entries and clicks chkTimer to unlock the page.
 * Register then fills in the times and presses the add button, which adds an entry or, after
 * btnEdit, replaces the selected one. Several tests let a reservation start in the middle of an
 * edit or a question, since that sorts the list again and protects the running entry.
 */
#include "tests/app/window/WindowTest.h"

namespace vantrel::test {
namespace {

// Start and end take 19 characters each, with no separator. Four digits follow: the state (0
// waiting, 1 running, 2 failed or stopped, 3 done), the deck, the action afterwards, and 0 for an
// entry to be skipped or 1 for one to be carried out. The rest is the file name.
const std::wstring kOneToTwo = L"2027/03/01 13:00:002027/03/01 14:00:00";
const std::wstring kTomorrow = L"2027/03/02 10:00:002027/03/02 11:00:00";

class ReserveEditing : public WindowTest {
protected:
    void OpenUnlocked(const Texts& entries, const Keys& keys = {}) {
        OpenWithReserves(entries, keys);
        Click(Page().chkTimer);
    }
    ReservePage& Page() { return form->ReserveTab; }
    ReserveEditor& Editor() { return Page().Editor; }

    void Register(LocalTime start, LocalTime end) {
        Editor().ShowTime(start);
        Editor().dpDateE.SetValue(end);
        Editor().dpTimeE.SetValue(end);
        Click(Editor().btnAdd);
    }
};

TEST_F(ReserveEditing, EntriesAreStoredSortedAndOnce) {
    OpenUnlocked({});
    Click(Editor().chkWeekMon);
    Click(Editor().chkWeekFri);
    EXPECT_FALSE(Editor().dpDateS.Enabled());
    Click(Editor().chkSkip);
    // The end lies before the start, which a weekly entry may have: it runs past midnight.
    Register(March(1, 23h), March(1, 1h));

    // A second click unticks each box, so the next entry is a dated one that is carried out.
    for (CheckBox* const box : {&Editor().chkWeekMon, &Editor().chkWeekFri, &Editor().chkSkip})
        Click(*box);
    SelectRow(Page().sgTimer, 9);
    Choose(form->cmbVid, 1);
    Choose(Editor().cmbPower, 4);
    Type(Editor().edtFileResv, L"  news.ts ");
    Register(March(2, 10h), March(2, 11h));
    // The same entry again, which must not be stored twice.
    Register(March(2, 10h), March(2, 11h));

    // In a weekly entry W is followed by seven digits from Monday to Sunday, with 0 for a chosen
    // day, so Monday and Friday give 0111011. Spaces fill the field up to 19 characters. Dated
    // entries sort before weekly ones, although the weekly one was added first here.
    EXPECT_EQ(StoredReserves(),
              (Texts{kTomorrow + L"0141news.ts", L"W0111011   23:00:00W0111011   01:00:000000"}));
    EXPECT_EQ(StoredKey(L"Reserve30"), L"");
}

TEST_F(ReserveEditing, WrongTimesAndAFullListAreRefused) {
    OpenUnlocked({}, {{L"MaxReserve", L"1"}});
    Register(March(1, 11h), March(1, 11h));
    // It is noon, so this start is one second too late even though the end is still to come.
    Register(March(1, 12h - 1s), March(1, 13h));
    Register(March(2, 10h), March(2, 11h));
    Register(March(3, 10h), March(3, 11h));
    EXPECT_EQ(Boxes(), (Texts{L"ERROR: Please check START TIME and END TIME",
                              L"ERROR: It has passed over START TIME", L"ERROR: Reserve MAX : 1"}));

    // A full list refuses new entries but still lets an existing one be changed.
    Click(Editor().btnEdit);
    Register(March(1, 13h), March(1, 14h));
    EXPECT_EQ(StoredReserves(), Texts{kOneToTwo + L"0001"});
}

TEST_F(ReserveEditing, SelectingLoadsAnEntryAndPaintingDoesNot) {
    OpenUnlocked({kOneToTwo + L"0001a", L"W1011111   21:00:00W1011111   22:30:000020b"});
    SelectRow(Page().sgTimer, 2);
    // The mask 1011111 has its 0 in Tuesday's place, and the final 0 of the entry ticks the skip
    // box.
    EXPECT_TRUE(Editor().chkWeekTue.Checked() && Editor().chkSkip.Checked());
    EXPECT_EQ(Editor().cmbPower.ItemIndex(), 2);
    EXPECT_EQ(TimeOfDay(Editor().End()), 22h + 30min);

    Type(Editor().edtFileResv, L"typed");
    // RDW_UPDATENOW paints before the call returns. If painting loaded the selected row, the typed
    // name would be gone by the next line.
    RedrawWindow(Page().sgTimer.Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(Editor().edtFileResv.Text(), L"typed");

    Click(Editor().btnEdit);
    // During an edit this click leaves the box ticked, and the list stays disabled until the edit
    // is cancelled.
    Click(Page().chkTimer);
    EXPECT_TRUE(Page().chkTimer.Checked());
    EXPECT_FALSE(Page().sgTimer.Enabled() || Editor().btnDel.Enabled());
    Click(Editor().btnEsc);
    EXPECT_TRUE(Page().sgTimer.Enabled() && !Editor().btnEsc.Enabled());
}

// The first of two entries with the same times moves behind the second when it starts.
TEST_F(ReserveEditing, ADeletionHitsTheChosenEntryAfterTheListIsSortedAgain) {
    OpenUnlocked({kOneToTwo + L"0001a", kOneToTwo + L"0001b"});
    SelectRow(Page().sgTimer, 2);
    // Row 2 is entry b when the button is pressed. The start at 13:00 moves entry a into that row
    // while the question is open, so deleting by row number would remove the running entry.
    dialogs.while_open = [&] { TickAt(March(1, 13h)); };
    Click(Editor().btnDel);
    EXPECT_EQ(Boxes(), Texts{L"Question: Delete Selected Reserve ?"});
    EXPECT_EQ(StoredReserves(), Texts{kOneToTwo + L"1001a"});

    WaitForTapeEnd();
    Click(Editor().btnDel);
    Click(Editor().btnClear);
    Click(Editor().btnEdit);
    EXPECT_EQ(Boxes(), (Texts{L"Question: Delete Selected Reserve ?", L"Question: Clear All Reserve ?",
                              L"ERROR: The reservation under present execution cannot be deleted.",
                              L"ERROR: The reservation under present execution is uncorrectable"}));
    EXPECT_EQ(StoredReserves().size(), 1);
}

TEST_F(ReserveEditing, AnEntryThatStartsWhileItIsEditedIsNotReplaced) {
    OpenUnlocked({kOneToTwo + L"0001a", kOneToTwo + L"0101b"});
    Click(Editor().btnEdit);
    TickAt(March(1, 13h));
    WaitForTapeEnd();
    Register(March(2, 10h), March(2, 11h));
    EXPECT_EQ(Boxes(), Texts{L"ERROR: The reservation under present execution is uncorrectable"});

    Click(Editor().btnEsc);
    // Entry a has moved behind b by starting, so row 1 now holds b, which belongs to deck 1.
    SelectRow(Page().sgTimer, 1);
    Click(Editor().btnEdit);
    EXPECT_EQ(form->cmbVid.ItemIndex(), 0) << "the deck must not change under a recording";
    Register(March(2, 10h), March(2, 11h));
    // Entry b keeps deck 1 although the list of decks stayed at 0 during its edit.
    EXPECT_EQ(StoredReserves(), (Texts{kOneToTwo + L"1001a", kTomorrow + L"0101b"}));
}

TEST_F(ReserveEditing, StaleAndMalformedEntriesCanBeRemoved) {
    // The first entry claims to be running while nothing records, and is stored as 2 afterwards.
    // The malformed one still takes up a row and can be deleted like the others.
    OpenUnlocked({kOneToTwo + L"1001", kTomorrow + L"0001", L"junk"});
    SelectRow(Page().sgTimer, 3);
    Click(Editor().btnDel);
    EXPECT_EQ(StoredReserves(), (Texts{kOneToTwo + L"2001", kTomorrow + L"0001"}));

    dialogs.answer = IDNO;
    Click(Editor().btnClear);
    EXPECT_EQ(StoredReserves().size(), 2);
    dialogs.answer = IDYES;
    Click(Editor().btnClear);
    EXPECT_EQ(StoredReserves(), Texts{});
    EXPECT_EQ(Boxes().size(), 3);
}

}  // namespace
}  // namespace vantrel::test
