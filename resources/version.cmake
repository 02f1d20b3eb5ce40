# The one record of the program's name and version: CMake, the program, the about box,
# the Windows version resource and the desktop files all take them from here.
set(VANTEL_NAME "Vantel")
set(VANTEL_VERSION "1.1")
set(VANTEL_SUMMARY "Four in a row against the computer")

# The rest of the record: the version resource's maker and copyright, and the names by which
# the desktop and the package manager know the program.
set(VANTEL_MAKER "Vantel Team")
set(VANTEL_COPYRIGHT_YEARS "2026")
set(VANTEL_COPYRIGHT "Copyright (C) ${VANTEL_COPYRIGHT_YEARS} Vantel Team")
# The licence, by its SPDX name; its text is LICENSE.
set(VANTEL_LICENSE "MIT")
set(VANTEL_CONTACT "team@vantel.example.org")
set(VANTEL_HOMEPAGE "https://vantel.example.org/")
set(VANTEL_APP_ID "org.example.vantel")
# The desktop's icon theme: the two pixel images at 16 and 32, the scalable drawing at the rest.
set(VANTEL_PIXEL_ICON_SIZES 16 32)
set(VANTEL_RENDERED_ICON_SIZES 22 24 48 64 128 256)
set(VANTEL_RELEASE_DATE "2026-12-22")
# Words parted by spaces only: the package's description is wrapped word by word.
set(VANTEL_DESCRIPTION "Drop red and yellow discs into a board of seven columns and six rows \
and line up four of your colour before the computer does. The computer looks two, four or six \
moves ahead, by the level you choose, or plays perfectly with an exact solver, which also comes \
as the command vantel-solve that scores positions. The Play menu takes moves back and puts them \
back, names the best column as a hint, tells how every column ends with perfect play and lets \
two people play each other at one board, and statistics count the games. You pick your colour \
and who begins, and the board can be shown at double size. The keyboard plays too: the digits \
1 to 7 drop a disc, Left, Right and Return choose a column and drop, F2 starts a new game, F5 \
doubles the board, Ctrl+Z, Ctrl+Shift+Z and Ctrl+H undo, redo and hint, and F1 tells how to \
play.")

# The four numbers of the fixed version, 1.1 -> 1.1.0.0.
string(REPLACE "." ";" VANTEL_VERSION_PARTS "${VANTEL_VERSION}")
list(LENGTH VANTEL_VERSION_PARTS _vantel_part_count)
while(_vantel_part_count LESS 4)
  list(APPEND VANTEL_VERSION_PARTS 0)
  math(EXPR _vantel_part_count "${_vantel_part_count} + 1")
endwhile()
list(JOIN VANTEL_VERSION_PARTS "," VANTEL_FIXED_VERSION)
list(JOIN VANTEL_VERSION_PARTS "." VANTEL_FILE_VERSION)
