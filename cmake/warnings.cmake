# Every target of ours gets the same warnings and, in the test configuration, the sanitizers.
add_compile_options(-Wall -Wextra -Wpedantic)
if(VANTEL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
