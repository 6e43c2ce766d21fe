// The floors of bench/startup: an empty Qt 6 Widgets window, mapped; with
// --text, the same window showing one line of text, so that the start of the
// font system, which a window with any text pays before its first paint, is
// in the floor too.

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <cstring>

int main(int argc, char** argv)
{
    const bool withText = argc > 1 && std::strcmp(argv[1], "--text") == 0;
    QApplication app(argc, argv);
    QWidget window;
    window.resize(400, 300);
    if (withText) (new QVBoxLayout(&window))->addWidget(new QLabel(QStringLiteral("Длина волны, мм"), &window));
    window.show();
    return app.exec();
}
