#pragma once

class QString;

namespace qtdisplay {

// Answers --help and --version in the terminal and ends the program; any other
// command line goes on to the window (Qt takes its own options from it, and
// ignores the rest). Called before the application object is made, so that
// the answers need no display.
void answerCommandLine(int argc, char** argv, const QString& description);

// A window never ends by a write: one beyond a file-size limit fails with
// EFBIG and one into a pipe without a reader with EPIPE, reported as any
// failed save is.
void prepareSignals();

// What a program does before it creates its first window: its signals
// prepared as above, the metric-compatible fonts stand in for the forms'
// fonts, numbers take the user's decimal separator, Qt's own texts read in
// Russian, and the settings the program keeps (the folder of the last save)
// are filed under the project's name.
void prepareApplication();

} // namespace qtdisplay
