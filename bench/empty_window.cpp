// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a window's start-up: an empty window shown, run until something ends it (the
// first-paint probe). With --text it shows one line of text, which sets up the fonts.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    if (QApplication::arguments().contains(QStringLiteral("--text")))
        (new QVBoxLayout(&window))->addWidget(new QLabel(QStringLiteral("A line of text"), &window));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
