/*
 * Tests the accessible table through IAccessible, the interface a screen reader uses. The fixture
 * starts COM and makes a PictureWindow that takes its cell names from names_; ask() fetches the
 * object of the client area, and the helpers turn its answers into plain values. Tests of events
 * put an EventListener on the window, make a change and compare what take() returns. The last test
 * does the same with a window in another process.
 */
#include "EventListener.h"
#include "PictureServer.h"
#include "PictureWindow.h"

#include <gtest/gtest.h>
#include <oleacc.h>

namespace {

using toolkit::win32::accessible::AccessibleTable;

// As an answer this cannot be mistaken for CHILDID_SELF, which is 0, or for a cell, as cells count
// from 1.
constexpr LONG kNone = -1;

// Gives back the one reference the pointer owns. unique_ptr does not call it for null, so a failed
// request needs no check here.
struct Releaser {
    void operator()(IUnknown* object) const { object->Release(); }
};
using AccessiblePtr = std::unique_ptr<IAccessible, Releaser>;

VARIANT childId(LONG child) {
    VARIANT id;
    VariantInit(&id);
    id.vt = VT_I4;
    id.lVal = child;
    return id;
}

// What a screen reader receives for a child: VT_I4 with the id, or kNone for VT_EMPTY.
LONG idIn(const VARIANT& answer) {
    return answer.vt == VT_I4 ? answer.lVal : kNone;
}

// An answer naming `child`, or for kNone the answer that there is none.
void expectAnswer(HRESULT result, const VARIANT& answer, LONG child) {
    // S_FALSE counts as success for SUCCEEDED, so the exact code is compared.
    EXPECT_EQ(result, child == kNone ? S_FALSE : S_OK);
    EXPECT_EQ(idIn(answer), child);
}

// A text a screen reader was given, back in the program's UTF-8.
std::string takeText(BSTR text) {
    const int units = static_cast<int>(SysStringLen(text));
    // One UTF-16 unit needs at most three bytes in UTF-8, and a surrogate pair needs four for its
    // two units, so the buffer is large enough. The six units of "rangée" reserve 18 bytes and use
    // 7.
    std::string utf8(static_cast<std::size_t>(units) * 3, '\0');
    utf8.resize(static_cast<std::size_t>(WideCharToMultiByte(
        CP_UTF8, 0, text, units, utf8.data(), static_cast<int>(utf8.size()), nullptr, nullptr)));
    SysFreeString(text);
    return utf8;
}

std::string nameOf(IAccessible& object, LONG child) {
    BSTR name = nullptr;
    // Any success code will do, also S_FALSE with a null string, which takeText turns into an
    // empty one.
    EXPECT_TRUE(SUCCEEDED(object.get_accName(childId(child), &name)));
    return takeText(name);
}

std::string descriptionOf(IAccessible& object) {
    BSTR description = nullptr;
    EXPECT_TRUE(SUCCEEDED(object.get_accDescription(childId(CHILDID_SELF), &description)));
    return takeText(description);
}

LONG roleOf(IAccessible& object, LONG child) {
    VARIANT role;
    VariantInit(&role);
    EXPECT_EQ(object.get_accRole(childId(child), &role), S_OK);
    return idIn(role);
}

RECT locationOf(IAccessible& object, LONG child) {
    LONG left = 0, top = 0, width = 0, height = 0;
    EXPECT_EQ(object.accLocation(&left, &top, &width, &height, childId(child)), S_OK);
    // accLocation answers with a size, while RECT holds the far edges: left 40 and width 33 give
    // right 73.
    return {left, top, left + width, top + height};
}

// The object a screen reader gets for the window's client area.
AccessiblePtr ask(HWND window) {
    IAccessible* object = nullptr;
    EXPECT_EQ(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                         __uuidof(IAccessible), reinterpret_cast<void**>(&object)),
              S_OK);
    return AccessiblePtr(object);
}

class AccessibleTableTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
        picture_ = std::make_unique<PictureWindow>(names_);
        // Skips only when there is no window and DISPLAY is unset. With DISPLAY set, a missing
        // window fails the assertion below.
        if (!picture_->handle() && !GetEnvironmentVariableW(L"DISPLAY", nullptr, 0)) {
            GTEST_SKIP() << "Wine makes no window without an X display (DISPLAY is not set)";
        }
        ASSERT_NE(picture_->handle(), nullptr) << "no window, error " << GetLastError();
    }

    void TearDown() override {
        // The window must go while COM is still initialised. The objects a test holds in local
        // variables are released before this runs.
        picture_.reset();
        CoUninitialize();
    }

    AccessibleTable& table() { return picture_->table(); }
    HWND window() const { return picture_->handle(); }
    // The qualified name reaches the free function; a plain ask would find this member.
    AccessiblePtr ask() const { return ::ask(window()); }

    // The window looks these names up again while it lives, so they must outlive it: declared
    // before picture_, they are destroyed after it.
    std::vector<std::string> names_ = firstCellNames();
    std::unique_ptr<PictureWindow> picture_;
};

TEST_F(AccessibleTableTest, IsATableOfCellsNamedInReadingOrder) {
    const AccessiblePtr board = ask();
    ASSERT_TRUE(board);
    EXPECT_EQ(roleOf(*board, CHILDID_SELF), ROLE_SYSTEM_TABLE);
    EXPECT_EQ(nameOf(*board, CHILDID_SELF), "Board");
    EXPECT_EQ(descriptionOf(*board), "Red to play");
    IDispatch* parent = nullptr;
    ASSERT_EQ(board->get_accParent(&parent), S_OK);
    // The parent is the window's own standard object, of which Wine tells little but the window.
    IAccessible* frame = nullptr;
    EXPECT_EQ(parent->QueryInterface(__uuidof(IAccessible), reinterpret_cast<void**>(&frame)),
              S_OK);
    // parent and frame each hold a reference of their own. This one is released by hand, the other
    // by the AccessiblePtr below, which lives until the call that uses it has returned.
    parent->Release();
    ASSERT_TRUE(frame);
    HWND frameWindow = nullptr;
    EXPECT_EQ(WindowFromAccessibleObject(AccessiblePtr(frame).get(), &frameWindow), S_OK);
    EXPECT_EQ(frameWindow, window());
    LONG count = 0;
    EXPECT_EQ(board->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, kRows * kColumns);
    for (LONG child = 1; child <= count; ++child) {
        SCOPED_TRACE(child);
        EXPECT_EQ(roleOf(*board, child), ROLE_SYSTEM_CELL);
        // Ids start at 1 and names_ at 0, so cell 5 is names_[4].
        EXPECT_EQ(nameOf(*board, child), names_[static_cast<std::size_t>(child - 1)]);
        IDispatch* cellObject = nullptr;
        // A cell is a simple element: it has no object of its own.
        EXPECT_EQ(board->get_accChild(childId(child), &cellObject), S_FALSE);
        EXPECT_EQ(cellObject, nullptr);
    }
    // The names are the callback's of the moment, in any language.
    names_[4] = "jaune, colonne 2, rangée 1";
    EXPECT_EQ(nameOf(*board, 5), "jaune, colonne 2, rangée 1");
    BSTR name = nullptr;
    // Valid ids run from 0, the table itself, to 6, the last cell; these two lie just outside.
    for (const LONG stranger : {-1L, 7L}) {
        EXPECT_EQ(board->get_accName(childId(stranger), &name), E_INVALIDARG) << stranger;
    }
    VARIANT notAnId;
    // VariantInit leaves the type VT_EMPTY, which is not an id at all.
    VariantInit(&notAnId);
    EXPECT_EQ(board->get_accName(notAnId, &name), E_INVALIDARG);
}

TEST_F(AccessibleTableTest, CellsShareThePictureOnTheScreen) {
    const AccessiblePtr board = ask();
    ASSERT_TRUE(board);
    // The picture is 100 by 50 with its corner at (40, 30). Three columns do not divide 100
    // evenly: the edges fall at 40, 73, 106 and 140, so the last column is 34 wide and the others
    // 33. The two rows are 25 high each.
    const struct {
        LONG child;
        RECT box;
    } cells[] = {
        {CHILDID_SELF, {40, 30, 140, 80}}, {1, {40, 30, 73, 55}}, {2, {73, 30, 106, 55}},
        {3, {106, 30, 140, 55}},           {4, {40, 55, 73, 80}}, {6, {106, 55, 140, 80}},
    };
    for (const auto& cell : cells) {
        const RECT box = locationOf(*board, cell.child);
        EXPECT_TRUE(EqualRect(&box, &cell.box)) << cell.child << ": " << box.left << "," << box.top
                                                << " to " << box.right << "," << box.bottom;
    }
    // Left and top edges belong to a cell, right and bottom edges do not: x 72 is still cell 1, x
    // 73 is cell 2, and x 140 or y 80 is outside the table.
    const struct {
        POINT point;
        LONG child;
    } hits[] = {
        {{40, 30}, 1},  {{72, 54}, 1},      {{73, 30}, 2},     {{105, 55}, 5},
        {{139, 79}, 6}, {{140, 30}, kNone}, {{39, 50}, kNone}, {{100, 80}, kNone},
    };
    for (const auto& hit : hits) {
        SCOPED_TRACE(std::to_string(hit.point.x) + "," + std::to_string(hit.point.y));
        VARIANT found;
        VariantInit(&found);
        // found is passed by reference, so expectAnswer sees what the call stored in whichever
        // order the arguments are evaluated.
        expectAnswer(board->accHitTest(hit.point.x, hit.point.y, &found), found, hit.child);
    }
}

TEST_F(AccessibleTableTest, NavigatesFromTheTableIntoItsCellsAndAmongThem) {
    const AccessiblePtr board = ask();
    ASSERT_TRUE(board);
    // Next and previous follow the reading order across rows, from 3 to 4, while left and right
    // stop at the end of a row. Down and up move by the three columns, from 2 to 5 and back.
    const struct {
        LONG start;
        LONG direction;
        LONG end;
    } steps[] = {
        {CHILDID_SELF, NAVDIR_FIRSTCHILD, 1},
        {CHILDID_SELF, NAVDIR_LASTCHILD, 6},
        {CHILDID_SELF, NAVDIR_NEXT, kNone},
        {1, NAVDIR_RIGHT, 2},
        {3, NAVDIR_RIGHT, kNone},
        {1, NAVDIR_LEFT, kNone},
        {3, NAVDIR_NEXT, 4},
        {4, NAVDIR_PREVIOUS, 3},
        {1, NAVDIR_PREVIOUS, kNone},
        {6, NAVDIR_NEXT, kNone},
        {2, NAVDIR_DOWN, 5},
        {5, NAVDIR_UP, 2},
        {5, NAVDIR_DOWN, kNone},
        {4, NAVDIR_FIRSTCHILD, kNone},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.start) + " towards " + std::to_string(step.direction));
        VARIANT end;
        VariantInit(&end);
        expectAnswer(board->accNavigate(step.direction, childId(step.start), &end), end, step.end);
    }
}

TEST_F(AccessibleTableTest, RepaintsTellOfTheCellsWhoseNamesChangedOnceAsked) {
    // Listening starts before anyone asks for the object, so that an event sent too early would be
    // heard.
    EventListener listener(window());
    names_[0] = "a1, yellow";
    picture_->repaint();
    EXPECT_EQ(listener.take(), std::vector<HeardEvent>()) << "told before anyone asked";

    const AccessiblePtr board = ask();
    ASSERT_TRUE(board);
    // The earlier change of names_[0] must not be told now: only names that change after the
    // object was asked for count.
    names_[1] = "b1, red";
    names_[5] = "c2, yellow";
    picture_->repaint();
    EXPECT_EQ(listener.take(), (std::vector<HeardEvent>{{EVENT_OBJECT_NAMECHANGE, 2},
                                                        {EVENT_OBJECT_NAMECHANGE, 6}}));
    picture_->repaint();
    EXPECT_EQ(listener.take(), std::vector<HeardEvent>()) << "told again";
    EXPECT_EQ(nameOf(*board, 2), "b1, red");
}

TEST_F(AccessibleTableTest, NewsIsAChangeOfTheDescriptionEvenWhenRepeated) {
    // The object is asked for first, since the table tells of no changes before that.
    const AccessiblePtr board = ask();
    ASSERT_TRUE(board);
    EventListener listener(window());
    enum Call { name, description, news };
    const struct {
        Call call;
        const char* text;
        std::vector<HeardEvent> heard;
    } cases[] = {
        {name, "Board", {}},
        {name, "Game board", {{EVENT_OBJECT_NAMECHANGE, CHILDID_SELF}}},
        {description, "Red to play", {}},
        {description, "", {{EVENT_OBJECT_DESCRIPTIONCHANGE, CHILDID_SELF}}},
        {news, "Computer plays column 4", {{EVENT_OBJECT_DESCRIPTIONCHANGE, CHILDID_SELF}}},
        {news, "Computer plays column 4", {{EVENT_OBJECT_DESCRIPTIONCHANGE, CHILDID_SELF}}},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(step.text);
        switch (step.call) {
        case name:
            table().setName(step.text);
            EXPECT_EQ(nameOf(*board, CHILDID_SELF), step.text);
            break;
        case description:
            table().setDescription(step.text);
            EXPECT_EQ(descriptionOf(*board), step.text);
            break;
        case news:
            table().announce(step.text);
            EXPECT_EQ(descriptionOf(*board), step.text);
            break;
        }
        EXPECT_EQ(listener.take(), step.heard);
    }
}

TEST_F(AccessibleTableTest, WithoutAGridThePictureIsAGraphic) {
    table().setGrid(0, 0, nullptr);
    const AccessiblePtr picture = ask();
    ASSERT_TRUE(picture);
    EXPECT_EQ(roleOf(*picture, CHILDID_SELF), ROLE_SYSTEM_GRAPHIC);
    // Starts at -1 so that a call that leaves it untouched cannot pass for a count of zero.
    LONG count = -1;
    EXPECT_EQ(picture->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, 0);
    VARIANT found;
    VariantInit(&found);
    EXPECT_EQ(picture->accHitTest(50, 40, &found), S_OK);
    EXPECT_EQ(idIn(found), CHILDID_SELF);
    BSTR name = nullptr;
    EXPECT_EQ(picture->get_accName(childId(1), &name), E_INVALIDARG);
}

TEST_F(AccessibleTableTest, AnObjectHeldAfterThePictureIsGoneAnswersDisconnected) {
    const AccessiblePtr board = ask();
    ASSERT_TRUE(board);
    // board still holds its reference, so the object outlives the window and has to answer with an
    // error.
    picture_.reset();
    VARIANT role;
    VariantInit(&role);
    EXPECT_EQ(board->get_accRole(childId(CHILDID_SELF), &role), RPC_E_DISCONNECTED);
}

// A screen reader runs in a process of its own: it reaches the table through COM's proxies and
// hears the events across the processes.
TEST_F(AccessibleTableTest, AReaderInAnotherProcessSeesTheTableAndHearsItsChanges) {
    // Declared first, so that the listener and the object are gone before the server is told to
    // end.
    const PictureServer server;
    ASSERT_NE(server.window(), nullptr);
    const AccessiblePtr board = ::ask(server.window());
    ASSERT_TRUE(board);
    EXPECT_EQ(roleOf(*board, CHILDID_SELF), ROLE_SYSTEM_TABLE);
    LONG count = 0;
    EXPECT_EQ(board->get_accChildCount(&count), S_OK);
    EXPECT_EQ(count, kRows * kColumns);
    EXPECT_EQ(nameOf(*board, 6), "c2");
    const RECT lastCell = locationOf(*board, 6);
    const RECT expected{106, 55, 140, 80};
    EXPECT_TRUE(EqualRect(&lastCell, &expected));

    EventListener listener(server.window());
    server.command(kRenameSecondCell);
    EXPECT_EQ(listener.take(), (std::vector<HeardEvent>{{EVENT_OBJECT_NAMECHANGE, 2}}));
    EXPECT_EQ(nameOf(*board, 2), kRenamedCell);
    server.command(kAnnounceMove);
    EXPECT_EQ(listener.take(),
              (std::vector<HeardEvent>{{EVENT_OBJECT_DESCRIPTIONCHANGE, CHILDID_SELF}}));
    EXPECT_EQ(descriptionOf(*board), kMoveNews);
}

} // namespace
