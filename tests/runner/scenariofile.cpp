/*
 * Turns scenario text into cases holding commands, or into a single error with its line. Each line
 * is split into arguments, its command is looked up in a table of shapes, the arguments are
 * checked against that shape, and the command joins the latest case. The first fault ends the
 * parsing and drops the cases read so far, so a caller gets cases or an error, not both. Only the
 * form is checked here: whether a window or control exists is not known at this point.
 */
#include "scenariofile.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>

namespace scenarios {

namespace {

// Each command with the shape of its arguments: w a word, q a quoted text,
// n a whole number, r a decimal number written with a point, + "one or more
// words", Q "quoted texts", P "one or more quoted texts", * "quoted text or a
// bare *", k "one or more keys, each a word or one quoted character".
const QHash<QString, QString> &commandShapes()
{
    // One letter stands for one argument, left to right, so "wnn" accepts resize Kalmora 800 600,
    // and an empty shape takes no argument. The letters +, Q, P and k take all that remains and
    // must come last, because checkShape() returns as soon as it has handled one.
    static const QHash<QString, QString> shapes = {
        {"menu", "w"}, {"type", "wq"}, {"key", "ww"}, {"erase", "w"}, {"paste", "wq"},
        {"compose", "wq"}, {"middle-paste", "wq"},
        {"click", "w"}, {"rightclick", "w"}, {"pick", "wq"}, {"tab", "wq"}, {"scroll", "ww"},
        {"choose", "q"}, {"answer", "q"}, {"cancel", ""}, {"activate", "w"}, {"minimise", "w"},
        {"restore", "w"}, {"close", "w"}, {"resize", "wnn"},
        {"expect", "wq"}, {"expect-state", "w+"}, {"expect-status", "q"}, {"expect-message", "nq*"},
        {"expect-input", "qq"}, {"expect-cell", "wnnq"}, {"expect-rows", "wn"}, {"expect-list", "wQ"},
        {"expect-count", "wn"}, {"expect-color", "wnnn"}, {"expect-pixel", "wnnnnn"}, {"expect-open", "w"},
        {"expect-closed", "w"}, {"expect-active", "w"}, {"expect-tab", "wq"}, {"expect-document", "q"},
        {"press", "k"}, {"expect-focus", "w"}, {"expect-clipboard", "q"}, {"expect-whole", "+"},
        {"expect-message-with", "nqP"}, {"expect-reachable", "+"}, {"expect-contrast", "wr"},
        {"click-cell", "wnn"}, {"expect-detail", "P"}, {"answer-file", "q"}, {"expect-file", "q"},
    };
    return shapes;
}

// A sign is accepted, so -5 passes; 4.5 does not, nor does a number too large for 64 bits.
bool isWholeNumber(const QString &text)
{
    bool ok = false;
    text.toLongLong(&ok);
    return ok;
}

// "4.5", "3", "7.0": digits with at most one point between them.
bool isDecimalNumber(const QString &text)
{
    static const QRegularExpression decimal(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
    return decimal.match(text).hasMatch();
}

// What "\n" stands for, and whether "\t" may be written: the clipboard holds
// bare line feeds and tabs, the panel "Détail du calcul" bare line feeds,
// message prompts carriage return plus line feed.
enum class Escapes { Prompt, Clipboard, Panel };

// Needed before the line is split, since the command decides what the escapes in its texts mean.
QString firstWord(const QString &line)
{
    int end = 0;
    while (end < line.size() && !line.at(end).isSpace())
        ++end;
    return line.left(end);
}

// Splits a line into words and quoted texts; false with a reason on a fault.
bool tokenize(const QString &line, Escapes escapes, QVector<Argument> &out, QString &error)
{
    // Arguments are appended to out, which the caller passes in empty. For example, type Box "a b"
    // gives the words type and Box, then the quoted text a b without its quotes.
    int i = 0;
    const int n = line.size();
    while (i < n) {
        if (line.at(i).isSpace()) {
            ++i;
            continue;
        }
        Argument arg;
        if (line.at(i) == u'"') {
            arg.quoted = true;
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = line.at(i++);
                if (c == u'"') {
                    closed = true;
                    break;
                }
                if (c != u'\\') {
                    arg.text += c;
                    continue;
                }
                // A backslash needs a character after it; without this test the next read would
                // run past the end.
                if (i >= n) {
                    error = QStringLiteral("backslash at the end of the line");
                    return false;
                }
                const QChar e = line.at(i++);
                if (e == u'"' || e == u'\\')
                    arg.text += e;
                else if (e == u'n')
                    arg.text += escapes == Escapes::Prompt ? QStringLiteral("\r\n") : QStringLiteral("\n");
                else if (e == u't' && escapes == Escapes::Clipboard)
                    arg.text += u'\t';
                else {
                    // An unknown escape is refused rather than kept as written. That includes \t
                    // in all texts but those of the clipboard.
                    error = QStringLiteral("unknown escape \\%1").arg(e);
                    return false;
                }
            }
            if (!closed) {
                error = QStringLiteral("unterminated text");
                return false;
            }
            // Keeps "a"b from being read as two arguments.
            if (i < n && !line.at(i).isSpace()) {
                error = QStringLiteral("text must be followed by a blank");
                return false;
            }
        } else {
            while (i < n && !line.at(i).isSpace())
                arg.text += line.at(i++);
            // A quote opens a text only at the start of an argument, so ab"c" is a fault and not a
            // word.
            if (arg.text.contains(u'"')) {
                error = QStringLiteral("stray double quote in %1").arg(arg.text);
                return false;
            }
        }
        // An empty text "" is appended too; its quoted flag tells it from a missing argument.
        out.append(arg);
    }
    return true;
}

// Checks the arguments against the command's shape.
bool checkShape(const QString &shape, const QVector<Argument> &args, QString &error)
{
    // a is the next argument to check and s the letter of the shape it is checked against.
    int a = 0;
    for (int s = 0; s < shape.size(); ++s) {
        const QChar kind = shape.at(s);
        if (kind == u'k') {
            if (a >= args.size()) {
                error = QStringLiteral("at least one key expected");
                return false;
            }
            // Words pass as key names without a check of the name itself. A quoted text must hold
            // exactly one QChar, so "a" passes and "ab" does not.
            for (; a < args.size(); ++a)
                if (args.at(a).quoted && args.at(a).text.size() != 1) {
                    error = QStringLiteral("argument %1 must be a key name or one character in quotes").arg(a + 1);
                    return false;
                }
            return true;
        }
        if (kind == u'+' || kind == u'Q' || kind == u'P') {
            const bool quoted = kind != u'+';
            // Q alone accepts an empty remainder: expect-list with just its control is well
            // formed, while + and P need at least one argument.
            if (a >= args.size() && kind != u'Q') {
                error = QStringLiteral("at least one %1 expected").arg(quoted ? "quoted text" : "word");
                return false;
            }
            for (; a < args.size(); ++a)
                if (args.at(a).quoted != quoted) {
                    error = QStringLiteral("argument %1 must be %2").arg(a + 1).arg(quoted ? "a quoted text" : "a word");
                    return false;
                }
            return true;
        }
        if (a >= args.size()) {
            error = QStringLiteral("missing argument %1").arg(a + 1);
            return false;
        }
        // a is moved on here, so it already is the number counted from 1 that the message below
        // gives; the messages above add 1 themselves.
        const Argument &arg = args.at(a++);
        const bool ok = kind == u'q'   ? arg.quoted
                        : kind == u'*' ? (arg.quoted || arg.text == u'*')
                        : kind == u'n' ? (!arg.quoted && isWholeNumber(arg.text))
                        : kind == u'r' ? (!arg.quoted && isDecimalNumber(arg.text))
                                       : !arg.quoted;
        if (!ok) {
            const char *what = kind == u'q' ? "a quoted text" : kind == u'*' ? "a quoted text or *"
                               : kind == u'n' ? "a whole number" : kind == u'r' ? "a number such as 4.5" : "a word";
            error = QStringLiteral("argument %1 must be %2").arg(a).arg(what);
            return false;
        }
    }
    // The shape is used up; whatever is left over has no letter to match.
    if (a < args.size()) {
        error = QStringLiteral("too many arguments");
        return false;
    }
    return true;
}

} // namespace

ScenarioFile parseScenarioText(const QString &path, const QString &text)
{
    ScenarioFile file;
    file.path = path;
    const QStringList lines = text.split(u'\n');
    // Clearing the cases keeps a faulty file from being played in part. The line passed in counts
    // from 1.
    auto fail = [&file](int line, const QString &why) {
        file.error = why;
        file.errorLine = line;
        file.cases.clear();
        return file;
    };
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        if (line.endsWith(u'\r'))
            line.chop(1);
        const QString trimmed = line.trimmed();
        // A # starts a comment only as the first character after blanks; further along it is part
        // of an argument.
        if (trimmed.isEmpty() || trimmed.startsWith(u'#'))
            continue;
        QVector<Argument> tokens;
        QString error;
        const QString verb = firstWord(trimmed);
        // With "a\nb", type gets a, carriage return, line feed, b, whereas expect-clipboard and
        // expect-detail get a, line feed, b.
        const Escapes escapes = verb == u"expect-clipboard" ? Escapes::Clipboard
                                : verb == u"expect-detail"  ? Escapes::Panel
                                                            : Escapes::Prompt;
        if (!tokenize(trimmed, escapes, tokens, error))
            return fail(i + 1, error);
        Command command;
        command.line = i + 1;
        command.source = trimmed;
        // There is a first token to take: the line is not blank, and tokenize() succeeded.
        command.name = tokens.takeFirst().text;
        command.args = tokens;
        if (command.name == u"case") {
            // Handled before the table is consulted, which has no entry for case. Nothing asks
            // that names differ, so two cases may share one.
            if (command.args.size() != 1 || !command.args.first().quoted)
                return fail(i + 1, QStringLiteral("case needs one quoted name"));
            file.cases.append(Case{command.args.first().text, i + 1, {}});
            continue;
        }
        const auto shape = commandShapes().constFind(command.name);
        if (shape == commandShapes().constEnd())
            return fail(i + 1, QStringLiteral("unknown command %1").arg(command.name));
        if (!checkShape(shape.value(), command.args, error))
            return fail(i + 1, QStringLiteral("%1: %2").arg(command.name, error));
        // Tested last, so an unknown or malformed command above the first case is reported as
        // that.
        if (file.cases.isEmpty())
            return fail(i + 1, QStringLiteral("command before the first case"));
        file.cases.last().commands.append(command);
    }
    return file;
}

ScenarioFile parseScenarioFile(const QString &path)
{
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly)) {
        // The error line stays 0, as the fault belongs to no line.
        ScenarioFile file;
        file.path = path;
        file.error = QStringLiteral("cannot be read: %1").arg(in.errorString());
        return file;
    }
    return parseScenarioText(path, QString::fromUtf8(in.readAll()));
}

} // namespace scenarios
