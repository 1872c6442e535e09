// One line of a driver script, parsed: which command, and its arguments. The
// parser only reads; running a command is the driver's business.
#pragma once

#include <string>
#include <string_view>

#include "platform/result.h"

namespace tp {

struct DriverCommand {
    enum class Kind {
        Skip,  // a blank line or a comment
        Wait,
        Frames,
        TapBinding,
        TapCard,
        TapPoint,
        LocateBinding,
        LocateCard,
        Swipe,
        Key,
        Screen,
        App,
        Dump,
        Expect,
        PrefGet,
        PrefSetInt,
        PrefSetString,
        PrefDelete,
        Screenshot,
        Quit,
    };
    Kind kind = Kind::Skip;

    double seconds = 0;                     // wait
    long long count = 0;                    // frames
    std::string binding;                    // tap/locate @Controller.Handler(args)
    int index = 0;                          // #K of a binding, or the card number
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // tap X Y, swipe
    std::string key;                        // key: back, left, right; pref: the key
    int width = 0, height = 0;              // screen
    std::string path;                       // expect: the state path; screenshot: the file
    std::string op;                         // expect: == != < <= > >=
    std::string value;                      // expect: JSON text; pref set: the value
    int intValue = 0;                       // pref set KEY int N
    bool inFront = true;                    // app foreground / app background
};

Result<DriverCommand> ParseDriverCommand(std::string_view line);

}  // namespace tp
