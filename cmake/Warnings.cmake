# Strict warnings for every target of ours, and the sanitizer build of CI.
add_library(tp_warnings INTERFACE)
target_compile_options(tp_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(TP_WERROR)
  target_compile_options(tp_warnings INTERFACE -Werror)
endif()

if(TP_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
