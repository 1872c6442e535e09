// The generators run at build time: an error stops the build with a message.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tp::art {

[[noreturn]] inline void Fail(const std::string& message) {
    std::fprintf(stderr, "tp_artgen: %s\n", message.c_str());
    std::exit(1);
}

}  // namespace tp::art
