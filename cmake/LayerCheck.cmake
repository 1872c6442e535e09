# tp_layer_check(LIB): links every object of LIB into a program with only the
# libraries LIB itself declares, so that a call from LIB into a layer above it
# (one LIB does not link) fails the build, even when nothing yet calls the code
# that makes it.
function(tp_layer_check lib)
  set(main ${CMAKE_BINARY_DIR}/layer_check_main.cpp)
  if(NOT EXISTS ${main})
    file(WRITE ${main} "int main() { return 0; }\n")
  endif()
  add_executable(layer_check_${lib} ${main})
  target_link_libraries(layer_check_${lib} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${lib}>")
endfunction()
