/*
 * Answers assistive technology's IAccessible calls for one picture window from contents that the
 * window's side holds. Calls about a child pass through childOf, which checks the connection and
 * the id before the contents are read; the helpers then fill in the caller's result. Lifetime is
 * by reference count, so a client may hold the object after contents_ has become null, and such
 * calls get RPC_E_DISCONNECTED. Cells exist just as numbers: 0 is the picture itself, and the grid
 * turns the others into rows, columns and boxes.
 */
#include "toolkit/win32/accessible/TableObject.h"

#include "toolkit/registry/win32/WideText.h"

namespace toolkit::win32::accessible {
namespace {

HRESULT answerChild(VARIANT* answer, long child) {
    answer->vt = VT_I4;
    answer->lVal = child;
    return S_OK;
}

// No object: for a step off the table's edge or a point outside it.
HRESULT answerNone(VARIANT* answer) {
    answer->vt = VT_EMPTY;
    return S_FALSE;
}

// The program's code behind a name may throw; an exception must not cross into the caller's
// COM runtime, which knows only failure codes.
template <class Answer> HRESULT guarded(Answer answer) {
    try {
        return answer();
    } catch (...) {
        return E_FAIL;
    }
}

// Empty text is answered with S_FALSE and a null string. Otherwise the caller owns the new string
// and must free it.
HRESULT answerText(const std::string& text, BSTR* answer) {
    *answer = nullptr;
    if (text.empty()) {
        return S_FALSE;
    }
    // The conversion allocates and may throw, so it runs under the guard too.
    return guarded([&] {
        const std::wstring wide = registry::wideText(text);
        *answer = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
        return *answer ? S_OK : E_OUTOFMEMORY;
    });
}

// Gives nothing for the first-child and last-child directions as well as for unknown ones;
// stepFrom tells the two apart with isChildStep.
std::optional<Step> stepOf(LONG direction) {
    switch (direction) {
    case NAVDIR_UP:
        return Step::up;
    case NAVDIR_DOWN:
        return Step::down;
    case NAVDIR_LEFT:
        return Step::left;
    case NAVDIR_RIGHT:
        return Step::right;
    case NAVDIR_NEXT:
        return Step::next;
    case NAVDIR_PREVIOUS:
        return Step::previous;
    default:
        return std::nullopt;
    }
}

bool isChildStep(LONG direction) {
    return direction == NAVDIR_FIRSTCHILD || direction == NAVDIR_LASTCHILD;
}

} // namespace

HRESULT TableObject::QueryInterface(REFIID id, void** object) {
    if (!object) {
        return E_POINTER;
    }
    // One pointer serves all three ids, since IAccessible derives from IDispatch and that from
    // IUnknown. COM also requires the same IUnknown pointer at each query.
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG TableObject::AddRef() {
    return ++references_;
}

ULONG TableObject::Release() {
    // The count is kept in a local because the member is gone after the delete.
    const ULONG left = --references_;
    if (left == 0) {
        delete this;
    }
    return left;
}

HRESULT TableObject::GetTypeInfoCount(UINT* count) {
    *count = 0;
    return S_OK;
}

// Checks an id before its use. A grid of 3 rows and 4 columns accepts 0 to 12 and refuses 13;
// without a table just 0 passes. The disconnected check comes first, as the rest reads the
// contents.
HRESULT TableObject::childOf(const VARIANT& id, long& child) const {
    if (!contents_) {
        return RPC_E_DISCONNECTED;
    }
    if (id.vt != VT_I4) {
        return E_INVALIDARG;
    }
    child = id.lVal;
    const bool isCell = contents_->isTable() && contents_->grid.isCell(child);
    return child == CHILDID_SELF || isCell ? S_OK : E_INVALIDARG;
}

// For members this object does not support: a bad id or a lost connection is reported as such, a
// valid id as a missing member.
HRESULT TableObject::nothingFor(const VARIANT& id) const {
    long child = CHILDID_SELF;
    const HRESULT known = childOf(id, child);
    return FAILED(known) ? known : DISP_E_MEMBERNOTFOUND;
}

// The window of the picture owns the object that holds this one.
HRESULT TableObject::get_accParent(IDispatch** parent) {
    *parent = nullptr;
    if (!contents_) {
        return RPC_E_DISCONNECTED;
    }
    return AccessibleObjectFromWindow(contents_->window, static_cast<DWORD>(OBJID_WINDOW),
                                      __uuidof(IDispatch), reinterpret_cast<void**>(parent));
}

HRESULT TableObject::get_accChildCount(LONG* count) {
    *count = 0;
    if (!contents_) {
        return RPC_E_DISCONNECTED;
    }
    if (contents_->isTable()) {
        *count = contents_->grid.cellCount();
    }
    return S_OK;
}

// The cells are simple elements, with no object of their own.
HRESULT TableObject::get_accChild(VARIANT id, IDispatch** object) {
    *object = nullptr;
    long child = CHILDID_SELF;
    const HRESULT known = childOf(id, child);
    if (FAILED(known)) {
        return known;
    }
    // S_FALSE with a null object tells the client to keep asking this object, with the cell's
    // number.
    return child == CHILDID_SELF ? E_INVALIDARG : S_FALSE;
}

HRESULT TableObject::get_accName(VARIANT id, BSTR* name) {
    *name = nullptr;
    long child = CHILDID_SELF;
    const HRESULT known = childOf(id, child);
    if (FAILED(known)) {
        return known;
    }
    if (child == CHILDID_SELF) {
        return answerText(contents_->name, name);
    }
    // The name comes from the program's callback before answerText sets up its own guard, so this
    // call needs one as well.
    return guarded([&] { return answerText(contents_->nameOf(child), name); });
}

HRESULT TableObject::get_accDescription(VARIANT id, BSTR* description) {
    *description = nullptr;
    long child = CHILDID_SELF;
    const HRESULT known = childOf(id, child);
    if (FAILED(known)) {
        return known;
    }
    return child == CHILDID_SELF ? answerText(contents_->description, description) : S_FALSE;
}

HRESULT TableObject::get_accRole(VARIANT id, VARIANT* role) {
    role->vt = VT_EMPTY;
    long child = CHILDID_SELF;
    const HRESULT known = childOf(id, child);
    if (FAILED(known)) {
        return known;
    }
    const long self = contents_->isTable() ? ROLE_SYSTEM_TABLE : ROLE_SYSTEM_GRAPHIC;
    return answerChild(role, child == CHILDID_SELF ? self : ROLE_SYSTEM_CELL);
}

// Reads the contents unchecked, so callers must have passed childOf first. Cells get the read-only
// and invisible states alone; focus and enabling belong to the picture as a whole.
long TableObject::stateOf(long child) const {
    const HWND window = contents_->window;
    long state = STATE_SYSTEM_READONLY;
    if (!IsWindowVisible(window)) {
        state |= STATE_SYSTEM_INVISIBLE;
    }
    if (child != CHILDID_SELF) {
        return state;
    }
    state |= STATE_SYSTEM_FOCUSABLE;
    // GetFocus sees the calling thread's focus, so the answer holds when the call runs on the
    // window's thread.
    if (GetFocus() == window) {
        state |= STATE_SYSTEM_FOCUSED;
    }
    if (!IsWindowEnabled(window)) {
        state |= STATE_SYSTEM_UNAVAILABLE;
    }
    return state;
}

HRESULT TableObject::get_accState(VARIANT id, VARIANT* state) {
    state->vt = VT_EMPTY;
    long child = CHILDID_SELF;
    const HRESULT known = childOf(id, child);
    return FAILED(known) ? known : answerChild(state, stateOf(child));
}

HRESULT TableObject::get_accValue(VARIANT id, BSTR* value) {
    *value = nullptr;
    return nothingFor(id);
}

HRESULT TableObject::get_accHelp(VARIANT id, BSTR* help) {
    *help = nullptr;
    return nothingFor(id);
}

HRESULT TableObject::get_accHelpTopic(BSTR* file, VARIANT id, LONG* topic) {
    *file = nullptr;
    *topic = 0;
    return nothingFor(id);
}

HRESULT TableObject::get_accKeyboardShortcut(VARIANT id, BSTR* shortcut) {
    *shortcut = nullptr;
    return nothingFor(id);
}

HRESULT TableObject::get_accDefaultAction(VARIANT id, BSTR* action) {
    *action = nullptr;
    return nothingFor(id);
}

HRESULT TableObject::accSelect(LONG, VARIANT id) {
    return nothingFor(id);
}

HRESULT TableObject::accDoDefaultAction(VARIANT id) {
    return nothingFor(id);
}

HRESULT TableObject::get_accFocus(VARIANT* focus) {
    if (!contents_) {
        focus->vt = VT_EMPTY;
        return RPC_E_DISCONNECTED;
    }
    // Focus is reported for the picture as a whole, never for a cell.
    return GetFocus() == contents_->window ? answerChild(focus, CHILDID_SELF) : answerNone(focus);
}

// The picture shows no selection.
HRESULT TableObject::get_accSelection(VARIANT* selection) {
    selection->vt = VT_EMPTY;
    return contents_ ? DISP_E_MEMBERNOTFOUND : RPC_E_DISCONNECTED;
}

// Needs the contents connected. A client rectangle starts at 0, 0, so its right and bottom are the
// width and height, and only the corner has to be moved to the screen.
Rect TableObject::clientOnScreen() const {
    RECT client{};
    GetClientRect(contents_->window, &client);
    POINT corner{0, 0};
    ClientToScreen(contents_->window, &corner);
    return {corner.x, corner.y, client.right, client.bottom};
}

HRESULT TableObject::accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT id) {
    *left = *top = *width = *height = 0;
    long child = CHILDID_SELF;
    const HRESULT known = childOf(id, child);
    if (FAILED(known)) {
        return known;
    }
    const Rect whole = clientOnScreen();
    // Cell edges are rounded down one by one: a width of 100 in 3 columns has edges 0, 33, 66 and
    // 100, so the last cell is 34 wide and no gap is left.
    const Rect box = child == CHILDID_SELF ? whole : contents_->grid.cellBox(whole, child);
    *left = box.left;
    *top = box.top;
    *width = box.width;
    *height = box.height;
    return S_OK;
}

HRESULT TableObject::accNavigate(LONG direction, VARIANT start, VARIANT* end) {
    end->vt = VT_EMPTY;
    long child = CHILDID_SELF;
    const HRESULT known = childOf(start, child);
    return FAILED(known) ? known : stepFrom(child, direction, end);
}

// From the table into its cells, and from cell to cell; the table's own neighbours are the
// window's, whose standard object steps among them.
HRESULT TableObject::stepFrom(long child, LONG direction, VARIANT* end) const {
    const CellGrid& grid = contents_->grid;
    const std::optional<Step> step = stepOf(direction);
    // Tested before the child is looked at, so an unknown direction is an invalid argument from
    // the table and from a cell alike.
    if (!step && !isChildStep(direction)) {
        return E_INVALIDARG;
    }
    if (child == CHILDID_SELF) {
        if (!contents_->isTable() || !isChildStep(direction)) {
            return answerNone(end);
        }
        // With 3 rows and 4 columns the first child is 1 and the last 12.
        return answerChild(end, direction == NAVDIR_FIRSTCHILD ? 1 : grid.cellCount());
    }
    // A cell has no children, so asking it for a first or last child finds nothing. In a grid 4
    // columns wide, down from 2 reaches 6 and previous from 5 reaches 4, but left from 5 leaves
    // the row and finds nothing.
    const std::optional<long> reached = step ? grid.neighbour(child, *step) : std::nullopt;
    return reached ? answerChild(end, *reached) : answerNone(end);
}

HRESULT TableObject::accHitTest(LONG x, LONG y, VARIANT* found) {
    found->vt = VT_EMPTY;
    if (!contents_) {
        return RPC_E_DISCONNECTED;
    }
    const Rect whole = clientOnScreen();
    const Point point{x, y};
    // The cells cover the whole client area, so a point inside a table gives a cell and never the
    // table itself.
    if (contents_->isTable()) {
        const std::optional<long> cell = contents_->grid.cellUnder(whole, point);
        return cell ? answerChild(found, *cell) : answerNone(found);
    }
    return contains(whole, point) ? answerChild(found, CHILDID_SELF) : answerNone(found);
}

} // namespace toolkit::win32::accessible
