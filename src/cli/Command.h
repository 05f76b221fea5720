#pragma once

#include <QHash>
#include <QStringList>
#include <QTextStream>

#include <span>

namespace torvio::cli {

// How a run of torvio-cli ends.
enum Exit
{
    Ok = 0,        // done
    DataWrong = 1, // a file is damaged or does not fit (a conflict), nothing done
    CallWrong = 2, // the command line is wrong
    Kept = 3,      // written, but values that differ from the source were kept
};

// One option of a command. Without a value name it is a switch. A value
// name of words joined by "|" lists the only values it takes.
struct Option
{
    const char* name;
    const char* valueName;
    const char* description;
    bool required = false;
};

// The command line of one command, parsed against its options.
class Arguments
{
public:
    bool isSet(const char* option) const { return m_values.contains(QLatin1String(option)); }
    // The value given last, or empty.
    QString value(const char* option) const { return m_values.value(QLatin1String(option)); }
    // Every value given to an option that may be repeated, in order.
    QStringList values(const char* option) const { return m_lists.value(QLatin1String(option)); }
    const QStringList& positional() const { return m_positional; }

private:
    friend struct Command;
    QHash<QString, QString> m_values;
    QHash<QString, QStringList> m_lists;
    QStringList m_positional;
};

// A command of torvio-cli: everything the usage, each command's --help, the
// manual page and the shell completion say about it, and what runs it.
struct Command
{
    const char* name;
    const char* summary;     // one line
    const char* operands;    // the positional arguments as the synopsis writes them
    const char* description; // what it prints and how the options change it
    std::span<const Option> options;
    int minOperands;
    int maxOperands; // -1: any number
    // The words an operand takes (the statistics, the kinds), or null.
    QStringList (*choices)();
    int (*run)(const Arguments& arguments, QTextStream& out, QTextStream& err);
    // The operand the choices are for, counted from 0; -1 for the last.
    int choicesOperand = -1;
    // What each of the choices names, in their order, where a choice is a
    // bare number (the kinds); the option --list prints them.
    QStringList (*choiceNames)() = nullptr;
    // Whether the command needs Qt's application object: for the program's
    // own folder (the shipped data, the helper programs) and for running
    // those. The commands that only read seasons and print go without it.
    bool needsApplication = true;

    // The operand the choices are for, as the synopsis names it ("STAT").
    QString choicesOperandName() const;

    // The synopsis line: torvio-cli NAME, the required options, the operands,
    // the optional options in brackets.
    QString synopsis() const;
    const Option* option(QStringView name) const;
    // Parses the arguments after the command name; false with a German
    // message on err when an option is unknown or lacks its value.
    bool parse(const QStringList& arguments, Arguments& parsed, QTextStream& err) const;
};

// Every command, in the order the usage lists them.
std::span<const Command> commands();
const Command* findCommand(QStringView name);

} // namespace torvio::cli
