# The release builds are hardened as Debian builds its packages: checked buffer functions,
# stack protection, a read-only relocation table bound at start, and a position-independent
# executable. The debug build stays plain: the checked functions need the optimiser, and the
# test build has its sanitizers.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(release_build "$<NOT:$<CONFIG:Debug>>")
add_compile_definitions("$<${release_build}:_FORTIFY_SOURCE=2>")
add_compile_options("$<${release_build}:-fstack-protector-strong>")
# Windows programs are randomised and kept from running data by the linker's defaults there;
# its C library has no checking functions of its own, so they come with the protector's library.
if(WIN32)
  add_link_options("$<${release_build}:-fstack-protector-strong>")
else()
  add_link_options("$<${release_build}:LINKER:-z,relro,-z,now>")
endif()
