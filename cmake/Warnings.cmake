# Strict warnings for every target of ours, and the sanitizer build of CI.
add_library(tp_warnings INTERFACE)
target_compile_options(tp_warnings INTERFACE -Wall -Wextra -Wpedantic)
# g++ 12 at -O3 warns that "literal" + std::string may overlap in memcpy, a false
# positive of its own string inlining that it fixed in g++ 13.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(tp_warnings INTERFACE -Wno-restrict)
endif()
if(TP_WERROR)
  target_compile_options(tp_warnings INTERFACE -Werror)
endif()

if(TP_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
