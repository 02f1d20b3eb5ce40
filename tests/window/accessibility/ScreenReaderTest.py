"""The window as a screen reader sees it through AT-SPI: the names and roles of the tree, and
the events of one whole game played from the keyboard, then a dialog and a new game.

Started by run-screen-reader-test on a private X display and D-Bus session. Prints the events
it saw, move by move. Every wait is bounded, and generous, so that a loaded machine passes.
"""

import os
import signal
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

WAIT_SECONDS = 60
POLL_SECONDS = 0.02
ROWS, COLUMNS = 6, 7
# The man's choice of column, the middle first; the computer answers as it will.
PREFERENCE = [4, 3, 5, 2, 6, 1, 7]
CAPTIONS = ("You won !", "I won !", "Parity.")

KEY_LEFT, KEY_RETURN, KEY_F1, KEY_F2 = 0xFF51, 0xFF0D, 0xFFBE, 0xFFBF
CONTROL_MASK = 1 << 2


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


# The program under test, so that a wait ends as soon as the program does.
program_process = None


def pump_until(found, what):
    """Runs the event loop until found() gives a value other than None; fails after the wait."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        while context.pending():
            context.iteration(False)
        value = found()
        if value is not None:
            return value
        if program_process and program_process.poll() is not None:
            raise Failure("the program ended (status %d) while waiting for %s"
                          % (program_process.returncode, what))
        if time.monotonic() > deadline:
            raise Failure("no " + what + " within %d s" % WAIT_SECONDS)
        time.sleep(POLL_SECONDS)


class Events:
    """What the program's accessible objects told, in order, as (kind, role, name, value).

    The program's events name the object that changed, not the new text, so the value is read
    from the object when the event arrives: on a slow machine it may already be a later one.
    """

    KINDS = {
        "object:property-change:accessible-name": "name",
        "object:property-change:accessible-description": "description",
        "object:state-changed:focused": "focus",
    }

    def __init__(self, pid):
        self.pid = pid
        self.seen = []
        for kind in self.KINDS:
            pyatspi.Registry.registerEventListener(self.heard, kind)

    def heard(self, event):
        kind = next(k for t, k in self.KINDS.items() if event.type.startswith(t))
        try:
            source = event.source
            if source.get_process_id() != self.pid:
                return
            if kind == "focus" and not event.detail1:
                return
            role = source.getRoleName()
            name = source.name
            value = name if kind == "name" else source.description
        except Exception:  # an object gone by the time it is asked is no news
            return
        self.seen.append((kind, role, name, value))

    def mark(self):
        return len(self.seen)

    def since(self, mark, kind=None, role=None):
        return [e for e in self.seen[mark:]
                if (kind is None or e[0] == kind) and (role is None or e[1] == role)]

    def wait_for(self, mark, wanted, what):
        """The first event since `mark` for which wanted(kind, role, name, value) holds."""
        return pump_until(lambda: next((e for e in self.seen[mark:] if wanted(*e)), None), what)


def press(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def press_with_control(keysym):
    pyatspi.Registry.generateKeyboardEvent(CONTROL_MASK, None, pyatspi.KEY_LOCKMODIFIERS)
    press(keysym)
    pyatspi.Registry.generateKeyboardEvent(CONTROL_MASK, None, pyatspi.KEY_UNLOCKMODIFIERS)


def find_application(pid):
    def found():
        desktop = pyatspi.Registry.getDesktop(0)
        for application in desktop:
            try:
                if application and application.get_process_id() == pid:
                    for window in application:
                        if window and window.getRole() == pyatspi.ROLE_FRAME:
                            return application
            except Exception:
                pass
        return None

    return pump_until(found, "frame of the program on the accessibility bus")


def descendants(root, role):
    return pyatspi.findAllDescendants(root, lambda a: a.getRole() == role)


def cell_text(disc, column, row_from_bottom):
    return "%s, column %d, row %d" % (disc, column, row_from_bottom)


class Board:
    """The test's own model of the position, told by the program's announcements."""

    def __init__(self):
        self.heights = [0] * COLUMNS
        self.discs = {}
        self.computer_last = None

    def drop(self, column, disc):
        self.heights[column - 1] += 1
        place = (column, self.heights[column - 1])
        self.discs[place] = disc
        return place

    def free(self, column):
        return ROWS - self.heights[column - 1]

    def description(self, column):
        free = self.free(column)
        return "full" if free == 0 else "1 free cell" if free == 1 else "%d free cells" % free

    def expected_name(self, column, row_from_bottom):
        disc = self.discs.get((column, row_from_bottom), "empty")
        name = cell_text(disc, column, row_from_bottom)
        if (column, row_from_bottom) == self.computer_last:
            name += ", computer's last disc"
        return name


def live(read, expected, what):
    """Waits until read() gives `expected` (the tree follows the events)."""
    return pump_until(lambda: True if read() == expected else None, what + " " + repr(expected))


class Window:
    def __init__(self, application):
        self.application = application
        frames = [w for w in application if w.getRole() == pyatspi.ROLE_FRAME]
        check(len(frames) == 1, "one frame, not %d" % len(frames))
        self.frame = frames[0]
        tables = descendants(self.frame, pyatspi.ROLE_TABLE)
        check(len(tables) == 1, "one table, not %d" % len(tables))
        self.board = tables[0]
        self.buttons = [b for b in descendants(self.frame, pyatspi.ROLE_PUSH_BUTTON)
                        if b.name.startswith("Column ")]
        bars = descendants(self.frame, pyatspi.ROLE_STATUS_BAR)
        check(len(bars) == 1, "one status bar, not %d" % len(bars))
        self.status = bars[0][0]

    def cell_names(self):
        table = self.board.queryTable()
        return {(c + 1, ROWS - r): table.getAccessibleAt(r, c).name
                for r in range(ROWS) for c in range(COLUMNS)}

    def check_cells(self, board, winning=()):
        names = self.cell_names()
        for place, name in names.items():
            expected = board.expected_name(*place)
            if place in winning:
                expected += ", winning four"
            check(name == expected, "cell %s is %r, not %r" % (place, name, expected))

    def check_tree(self):
        check(self.frame.name == "Vantel", "the frame is %r" % self.frame.name)
        check([b.name for b in self.buttons] == ["Column %d" % c for c in range(1, 8)],
              "the column buttons are %r" % [b.name for b in self.buttons])
        check(all(b.description == "6 free cells" for b in self.buttons),
              "the buttons' descriptions are %r" % [b.description for b in self.buttons])
        check(self.board.name == "Board", "the table is %r" % self.board.name)
        table = self.board.queryTable()
        check((table.nRows, table.nColumns) == (ROWS, COLUMNS),
              "the table has %d rows and %d columns" % (table.nRows, table.nColumns))
        check(self.board.childCount == ROWS * COLUMNS, "%d cells" % self.board.childCount)
        cells = [self.board[i].getRole() for i in range(self.board.childCount)]
        check(all(role == pyatspi.ROLE_TABLE_CELL for role in cells), "cells of other roles")
        self.check_cells(Board())
        # The window may still be on its way to becoming the active one.
        live(lambda: self.buttons[0].getState().contains(pyatspi.STATE_FOCUSED), True,
             "focus on Column 1 at the start:")


class Game:
    def __init__(self, window, events):
        self.window = window
        self.events = events
        self.board = Board()
        self.reading = []
        self.last_news = ""

    def note(self, mark):
        for kind, role, name, value in self.events.seen[mark:]:
            if kind == "focus":
                described = ", %r" % value if value else ""
                self.reading.append("    focus: %s %r%s" % (role, name, described))
            elif role == "table cell":
                self.reading.append("    cell: %r" % value)
            elif kind == "description" and role == "table":
                self.reading.append("    board: %r" % value)
            elif kind == "description":
                self.reading.append("    %s %r: %r" % (role, name, value))
            else:
                self.reading.append("    %s: %r" % (role, value))

    def wait_for_focus(self, mark, role, name, what):
        return self.events.wait_for(
            mark, lambda kind, r, n, value: kind == "focus" and r == role and n == name, what)

    def hint(self):
        self.reading.append("Ctrl+H")
        mark = self.events.mark()
        press_with_control(ord("h"))
        status = self.window.status
        text = pump_until(lambda: status.name if status.name.startswith("Hint: column ") else None,
                          "hint in the status bar")
        hinted = int(text.split()[2])
        self.wait_for_focus(mark, "push button", "Column %d" % hinted, "focus on the hinted column")
        check(self.events.since(mark, "name", "label"), "no name change of the status bar")
        self.note(mark)
        return hinted

    def press_column(self, number, column, focused):
        """Drops the man's disc from the keyboard; the mark of the events from the drop on."""
        if number == 2 and column == focused - 1:
            self.reading.append("%d. Left" % number)
            mark = self.events.mark()
            press(KEY_LEFT)
            self.wait_for_focus(mark, "push button", "Column %d" % column, "focus moved by Left")
            self.note(mark)
            self.reading.append("   Return")
            mark = self.events.mark()
            press(KEY_RETURN)
            return mark
        self.reading.append("%d. key %d" % (number, column))
        mark = self.events.mark()
        press(ord(str(column)))
        return mark

    def turn_over(self, mark, column):
        """True once the turn has handed the focus back to the man, False at the game's end."""

        def over():
            for kind, role, name, value in self.events.seen[mark:]:
                if kind == "focus" and name == "Column %d" % column:
                    return True
            return False if self.window.status.name == "Press F2 for a new game." else None

        return pump_until(over, "end of the turn")

    def move(self, number, column, focused):
        """The man plays `column` with the focus on `focused`'s button; the caption when the
        game ends, else None."""
        mark = self.press_column(number, column, focused)
        goes_on = self.turn_over(mark, column)
        self.note(mark)
        final = self.window.board.description
        news = [value for kind, role, name, value in self.events.since(mark, "description", "table")]
        mine = "You play column %d" % column
        self.board.drop(column, "red")
        if final.startswith(mine):
            expected = [final]
        else:
            check(final.startswith("Computer plays column "), "the board's news is %r" % final)
            answer = int(final.split()[3].rstrip("."))
            self.board.computer_last = self.board.drop(answer, "yellow")
            expected = [mine, final]
        # As the focus comes to the board, an empty description (which a screen reader leaves
        # unsaid) clears the last turn's news; then each disc is told. Each event's reading is
        # its own news, or a later one when the machine was slow.
        told = ([""] if self.last_news else []) + expected
        self.last_news = final
        check(len(news) == len(told) and all(read in told[i:] for i, read in enumerate(news)),
              "the board told %r for the discs %r" % (news, expected))
        cells_told = self.events.since(mark, "name", "table cell")
        check(len(cells_told) >= len(expected), "%d cell changes told" % len(cells_told))
        caption = self.caption_in(final)
        check(goes_on == (caption is None), "the game went on: %r, news %r" % (goes_on, final))
        if caption:
            return caption
        button = self.window.buttons[column - 1]
        live(lambda: button.description, self.board.description(column), "Column %d says" % column)
        check(button.getState().contains(pyatspi.STATE_FOCUSED), "Column %d not focused" % column)
        self.window.check_cells(self.board)
        return None

    @staticmethod
    def caption_in(news):
        for caption in CAPTIONS:
            if news.endswith(". " + caption):
                return caption
        return None

    def play(self):
        focused = self.hint()
        number = 1
        while True:
            column = next(c for c in PREFERENCE if self.board.free(c) > 0)
            if number == 2 and focused > 1 and self.board.free(focused - 1) > 0:
                column = focused - 1
            caption = self.move(number, column, focused)
            if caption:
                return caption
            focused = column
            number += 1


def check_end(game, caption):
    window = game.window
    live(lambda: window.board.getState().contains(pyatspi.STATE_FOCUSED), True,
         "focus on the board at the game's end:")
    labels = [label for label in descendants(window.frame, pyatspi.ROLE_LABEL)
              if label.name == caption]
    check(labels and labels[0].getState().contains(pyatspi.STATE_SHOWING),
          "the caption %r is not shown" % caption)
    names = window.cell_names()
    winning = {place for place, name in names.items() if name.endswith(", winning four")}
    check(len(winning) >= 4 if caption != "Parity." else not winning,
          "%d cells of the winning four after %r" % (len(winning), caption))
    window.check_cells(game.board, winning)
    game.reading.append("  end: focus on the board, caption %r, status %r, winning four %s"
                        % (caption, window.status.name, sorted(winning)))


def check_dialog_and_new_game(game):
    game.reading.append("F1 (How to play), Return")
    mark = game.events.mark()
    press(KEY_F1)
    game.wait_for_focus(mark, "push button", "OK", "focus in the help window")
    dialogs = [w.name for w in game.window.application if w.getRole() == pyatspi.ROLE_DIALOG]
    check(dialogs == ["How to play"], "the dialogs are %r" % dialogs)
    press(KEY_RETURN)
    game.wait_for_focus(mark, "table", "Board", "focus back on the board after the dialog")
    game.note(mark)
    game.reading.append("F2")
    mark = game.events.mark()
    press(KEY_F2)
    game.wait_for_focus(mark, "push button", "Column 1", "focus on Column 1 in a new game")
    live(game.window.cell_names, {place: cell_text("empty", *place) for place in
                                  game.window.cell_names()}, "cells of a new game:")
    game.note(mark)


def complete_window(application):
    """The window once all its controls are on the bus, else None."""
    try:
        return Window(application)
    except Failure:
        return None


def stop(process):
    """Ends the program as a session's end does; its status, or None when it had to be killed."""
    process.send_signal(signal.SIGTERM)
    try:
        return process.wait(WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
        return None


def main(program):
    global program_process
    with tempfile.TemporaryDirectory() as config:
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=config, LC_ALL="C.UTF-8",
                           LANGUAGE="")
        process = program_process = subprocess.Popen([program], env=environment)
        try:
            application = find_application(process.pid)
            events = Events(process.pid)
            window = pump_until(lambda: complete_window(application), "window with its controls")
            window.check_tree()
            game = Game(window, events)
            caption = game.play()
            check_end(game, caption)
            check_dialog_and_new_game(game)
        finally:
            program_process = None
            status = stop(process)
        check(status == 0, "the program ended with status %r" % status)
        print("The screen reader's reading of one game:")
        print("\n".join(game.reading))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1]))
    except Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        sys.exit(1)
