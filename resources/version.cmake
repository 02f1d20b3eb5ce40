# The one record of the program's name and version: CMake, the program, the about box,
# the Windows version resource and the desktop files all take them from here.
set(VANTEL_NAME "Vantel")
set(VANTEL_VERSION "1.1")
set(VANTEL_SUMMARY "Four in a row against the computer")
