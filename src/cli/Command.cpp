/*
 * Parses the argument list of one torvio-cli command against that command's option table, builds
 * its synopsis line and looks commands up by name. parse fills an Arguments object directly
 * through its friend access: option values go into two hashes and everything else into the
 * positional list. Only after the whole list is read does it check for required options and for
 * the operand count. synopsis and optionText render the same Option entries that parse matches, so
 * the usage text and the accepted options cannot drift apart.
 */
#include "cli/Command.h"

namespace torvio::cli {

namespace {

// Renders one option as the synopsis shows it: the value name follows after a space, and an
// optional option is bracketed, so {"to", "N"} becomes "[--to N]" and the required kData becomes
// "--data DIR".
QString optionText(const Option& option)
{
    QString text = QStringLiteral("--") + QLatin1String(option.name);
    if (option.valueName)
        text += QLatin1Char(' ') + QLatin1String(option.valueName);
    return option.required ? text : QLatin1Char('[') + text + QLatin1Char(']');
}

} // namespace

QString Command::synopsis() const
{
    QStringList parts{QStringLiteral("torvio-cli"), QLatin1String(name)};
    for (const Option& o : options) {
        if (o.required)
            parts << optionText(o);
    }
    if (*operands)
        parts << QLatin1String(operands);
    for (const Option& o : options) {
        if (!o.required)
            parts << optionText(o);
    }
    return parts.join(QLatin1Char(' '));
}

QString Command::choicesOperandName() const
{
    // QString::section counts a negative index from the end, so the default -1 picks the last
    // word: "SEASONFILE STAT" gives "STAT", while tipp's index 1 on "SEASONFILE ACTION [ARG...]"
    // gives "ACTION".
    return QString::fromLatin1(operands).section(QLatin1Char(' '), choicesOperand, choicesOperand);
}

// Linear, case-sensitive search over the command's own options; the name must match exactly, with
// no prefix abbreviation.
const Option* Command::option(QStringView optionName) const
{
    for (const Option& o : options) {
        if (optionName == QLatin1String(o.name))
            return &o;
    }
    return nullptr;
}

// Options are written --name VALUE, --name=VALUE or with one dash; "--"
// ends them. Operands may stand between options.
bool Command::parse(const QStringList& arguments, Arguments& parsed, QTextStream& err) const
{
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // An argument shorter than two characters is always an operand, so a lone "-" (chart's
        // marker for all seasons) is never read as an option.
        if (optionsEnded || argument.size() < 2 || !argument.startsWith(QLatin1Char('-'))) {
            parsed.m_positional << argument;
            continue;
        }
        if (argument == QLatin1String("--")) {
            optionsEnded = true;
            continue;
        }
        // One or two leading dashes are stripped, so "-to=5" and "--to=5" both look up "to";
        // "---to" leaves "-to", which matches no option.
        QStringView word = QStringView(argument).mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        const qsizetype equals = word.indexOf(QLatin1Char('='));
        const QStringView optionName = equals < 0 ? word : word.left(equals);
        const Option* o = option(optionName);
        // Messages always show the long "--" spelling, whichever form was typed.
        const QString shown = QStringLiteral("--") + optionName.toString();
        if (!o) {
            err << "Unbekannte Option „" << shown << "“\n";
            return false;
        }
        QString value;
        if (!o->valueName) {
            if (equals >= 0) {
                err << "Die Option „" << shown << "“ nimmt keinen Wert\n";
                return false;
            }
        } else if (equals >= 0) {
            value = word.mid(equals + 1).toString();
        } else if (i + 1 < arguments.size()) {
            // The next argument is taken as the value even when it starts with a dash, so "--to
            // -1" yields "-1" rather than an unknown-option error.
            value = arguments[++i];
        } else {
            err << "Der Option „" << shown << "“ fehlt ihr Wert " << o->valueName << '\n';
            return false;
        }
        // insert overwrites, so value() returns the last occurrence, while the list keeps every
        // occurrence in order; a switch stores an empty value so that isSet still reports it.
        parsed.m_values.insert(QLatin1String(o->name), value);
        parsed.m_lists[QLatin1String(o->name)] << value;
    }
    for (const Option& o : options) {
        if (o.required && !parsed.isSet(o.name)) {
            err << "--" << o.name << ' ' << o.valueName << " fehlt\n";
            return false;
        }
    }
    const qsizetype count = parsed.m_positional.size();
    // The message names the first surplus operand: with maxOperands 1 and operands "a b", index 1
    // gives "b".
    if (maxOperands >= 0 && count > maxOperands) {
        err << "Überzähliges Argument „" << parsed.m_positional[maxOperands] << "“";
        if (*operands)
            err << " (erwartet: " << operands << ')';
        err << '\n';
        return false;
    }
    if (count < minOperands) {
        err << "Erwartet: " << operands << '\n';
        return false;
    }
    return true;
}

const Command* findCommand(QStringView commandName)
{
    for (const Command& command : commands()) {
        if (commandName == QLatin1String(command.name))
            return &command;
    }
    return nullptr;
}

} // namespace torvio::cli
