#pragma once

#include "colour/ColorRules.h"

#include <QString>
#include <QStringList>

// What the command line asks of the program:
//     huebench [FILE...]                          the editor, with the first picture given open in the Color Picker
//     huebench --pick [--format hex|rgb|hsl|oklch] a colour of the screen on standard output, and no window
//     huebench --help | --version
namespace commandline {

// The form --pick prints the colour in.
enum class PickFormat { Hex, Rgb, Hsl, Oklch };

struct Request
{
    enum class Action {
        Run,  // start the editor
        Pick, // pick a colour of the screen and print it
        Exit  // print the text and end with the code
    };
    Action action = Action::Run;
    QString picture; // Run: the picture to open, absolute; empty for none
    PickFormat format = PickFormat::Hex;
    QString text; // Exit: for standard output when the code is 0, for standard error otherwise
    int exitCode = 0;
};

// Reads the arguments, the program's own name first. Help and the version are texts to print; an unknown option
// or a wrong value is told with the usage after it, and ends with 1.
Request parse(const QStringList& arguments);

// The colour as --pick prints it: "#2E8B57", "rgb(46 139 87)", "hsl(146.5 50.3% 36.3%)" or
// "oklch(56.85% 0.11871 154.95)", as Copy As copies them.
QString pickedText(colour::Components color, PickFormat format);

} // namespace commandline
