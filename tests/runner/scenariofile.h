// Reading scenario files: cases made of commands, one per line.
#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace scenarios {

struct Argument {
    QString text;
    bool quoted = false;
};

struct Command {
    int line = 0;
    QString source;               // the line as written, for reports
    QString name;                 // "type", "expect", ...
    QVector<Argument> args;
};

struct Case {
    QString name;
    int line = 0;
    QVector<Command> commands;
};

struct ScenarioFile {
    QString path;
    QVector<Case> cases;
    QString error;                // set when the file cannot be parsed
    int errorLine = 0;
};

ScenarioFile parseScenarioFile(const QString &path);
// Parses text already read (path only names it in reports).
ScenarioFile parseScenarioText(const QString &path, const QString &text);

} // namespace scenarios
