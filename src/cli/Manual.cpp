/*
 * Generates two texts from the command table: the roff manual page torvio-cli(1) and the bash
 * completion script, so each command's options, operands and choices show up in both. The manual
 * page reuses choicesText, choiceLines and exitStatusText from the help. The completion fills four
 * placeholders of a script template with case branches built command by command. The script counts
 * the operands already typed, skips the values of options that take one, and completes values,
 * options or operands depending on the word before the cursor.
 */
#include "cli/Command.h"
#include "cli/Help.h"

#include "appsupport/ProgramInfo.h"

namespace torvio::cli {

namespace {

// Turns UTF-8 text from the command table into roff-escaped text for the page.
QString text(const char* utf8)
{
    return roffEscaped(QString::fromUtf8(utf8));
}

// The synopsis of a command in roff: names bold, values italic.
QString roffSynopsis(const Command& command)
{
    // "\-" is roff's minus sign. The page uses it for every hyphen the reader types, so the
    // command and options can be copied from the rendered page.
    QString page = QStringLiteral(".B torvio\\-cli ") + text(command.name) + QLatin1Char('\n');
    auto option = [&](const Option& o) {
        const QString name = QStringLiteral("\\-\\-") + text(o.name);
        // A required option shows its name in bold and its value in italic, without brackets. An
        // optional one goes in brackets, with its value, if it has one, in italic.
        if (o.required)
            page += QStringLiteral(".B ") + name + QLatin1Char('\n') +
                    QStringLiteral(".I ") + text(o.valueName) + QLatin1Char('\n');
        else if (o.valueName)
            page += QStringLiteral(".RB [ ") + name + QStringLiteral("\n.IR ") +
                    text(o.valueName) + QStringLiteral(" ]\n");
        else
            page += QStringLiteral(".RB [ ") + name + QStringLiteral(" ]\n");
    };
    // Order of the synopsis: required options first, then the operands, then the optional options.
    for (const Option& o : command.options) {
        if (o.required)
            option(o);
    }
    // operands is a C string; an empty one means the command takes no operands, so no operand line
    // is written.
    if (*command.operands)
        page += QStringLiteral(".I ") + text(command.operands) + QLatin1Char('\n');
    for (const Option& o : command.options) {
        if (!o.required)
            option(o);
    }
    return page;
}

// The text for the inside of double quotes in bash.
QString bashQuoted(QString text)
{
    // The backslash is escaped first. Done later, it would double the backslashes just added
    // before quotes, dollars and backquotes. Example: a"b$ becomes a\"b\$.
    for (const char* special : {"\\", "\"", "$", "`"})
        text.replace(QLatin1String(special), QLatin1Char('\\') + QLatin1String(special));
    return text;
}

} // namespace

QString cliManualPage()
{
    QString page = manualPageHead(
        QStringLiteral("torvio-cli"),
        QStringLiteral("Bundesliga-Saisondateien auf der Kommandozeile auswerten, prüfen und "
                       "importieren"));
    // .nh turns hyphenation off, so option names are never split across lines.
    page += QStringLiteral(".nh\n.SH SYNOPSIS\n");
    for (const Command& command : commands())
        page += roffSynopsis(command) + QStringLiteral(".br\n");
    page += QStringLiteral(".B torvio\\-cli\n.I BEFEHL\n.B \\-\\-help\n.br\n.B torvio\\-cli help\n.I BEFEHL\n.br\n"
                           ".B torvio\\-cli\n.BR \\-\\-help \" | \" \\-h \" | \" help\n.br\n"
                           ".B torvio\\-cli \\-\\-version\n");
    page += QStringLiteral(
        ".SH BESCHREIBUNG\n.B torvio\\-cli\n"
        "arbeitet auf denselben Dateien wie das Programm\n.BR torvio (1)\n"
        "und gibt als UTF\\-8\\-Text aus, was dessen Fenster als Listen und Texte zeigen.\n"
        ".I DIR\nist der Datenordner\n.B Daten\nmit den Saisondateien\n.RI ( LigaJJJJ.JJ )\n"
        "und dem Vereinsregister\n.BR alleteams.dat ;\n"
        "das installierte Programm bringt ihn unter\n.I /usr/share/torvio/Daten\nmit.\n"
        "Eine Saisondatei wird im Datenordner gesucht (ohne Rücksicht auf Groß\\- und "
        "Kleinschreibung), sonst unter dem angegebenen Pfad.\n");
    page += QStringLiteral(".SH BEFEHLE\n");
    for (const Command& command : commands()) {
        page += QStringLiteral(".TP\n.B ") + text(command.name) + QLatin1Char('\n') +
                text(command.description) + QLatin1Char('\n');
        // When the choices are words, the sentence listing them goes straight into the text. When
        // they are numbers, the intro is followed by the list in no-fill mode (.nf to .fi), so
        // each number keeps a line of its own.
        if (command.choices && !command.choiceNames)
            page += roffEscaped(choicesText(command)) + QStringLiteral(".\n");
        if (command.choiceNames) {
            page += QStringLiteral(".br\n") + roffEscaped(choicesText(command)) + QStringLiteral("\n.nf\n");
            for (const QString& line : choiceLines(command))
                page += roffEscaped(line) + QLatin1Char('\n');
            page += QStringLiteral(".fi\n");
        }
        // .RS and .RE indent the options under their command's entry.
        page += QStringLiteral(".RS\n");
        for (const Option& o : command.options) {
            const QString name = QStringLiteral("\\-\\-") + text(o.name);
            // .BI alternates bold and italic: the quoted "--name " is bold and the value name
            // italic. An option without a value gets only the bold name.
            page += o.valueName ? QStringLiteral(".TP\n.BI \"") + name + QStringLiteral(" \" ") +
                                      text(o.valueName) + QLatin1Char('\n')
                                : QStringLiteral(".TP\n.B ") + name + QLatin1Char('\n');
            page += text(o.description) + QLatin1Char('\n');
        }
        page += QStringLiteral(".RE\n");
    }
    page += QStringLiteral(".SH EXIT\\-STATUS\n") + roffEscaped(exitStatusText()) +
            QLatin1Char('\n');
    page += QStringLiteral(
        ".SH BEISPIELE\n.nf\n"
        "torvio\\-cli table \\-\\-data /usr/share/torvio/Daten Liga2024.25\n"
        "torvio\\-cli seasonstat \\-\\-data /usr/share/torvio/Daten Liga2024.25 leaders\n"
        "torvio\\-cli alltime \\-\\-data /usr/share/torvio/Daten 37\n"
        "torvio\\-cli import \\-\\-data ~/.local/share/Torvio/Torvio/Daten 1\\-bundesliga.txt "
        "\\-\\-write\n.fi\n");
    page += QStringLiteral(".SH SIEHE AUCH\n.BR torvio (1)\n");
    return page;
}

QString bashCompletion()
{
    QStringList names;
    QString optionCases, valueCases, operandCases;
    for (const Command& command : commands()) {
        names << QLatin1String(command.name);
        // Every command offers --help besides its own options. valued collects the options that
        // take a value; the script skips their value when it counts operands and completes that
        // value when the cursor follows the option.
        QStringList options{QStringLiteral("--help")};
        QStringList valued;
        for (const Option& o : command.options) {
            options << QStringLiteral("--") + QLatin1String(o.name);
            if (o.valueName)
                valued << QStringLiteral("--") + QLatin1String(o.name);
            const QString value = QLatin1String(o.valueName);
            // A value name containing "|" lists fixed values. For example "tsv|csv|html" becomes
            // the words "tsv csv html" in a branch matched by command and option.
            if (value.contains(QLatin1Char('|')))
                valueCases += QStringLiteral("        %1:--%2) words=\"%3\" ;;\n")
                                  .arg(QLatin1String(command.name), QLatin1String(o.name),
                                       QString(value).replace(QLatin1Char('|'), QLatin1Char(' ')));
        }
        optionCases += QStringLiteral("        %1) options=\"%2\" valued=\"%3\" ;;\n")
                           .arg(QLatin1String(command.name), options.join(QLatin1Char(' ')),
                                valued.join(QLatin1Char(' ')));
        // Season files for a SEASONFILE or FILE operand of the data folder,
        // the fixed words for the operand the table has them for, with what
        // each number names; import reads a file from anywhere; other
        // operands take free words; a command without operands gets nothing.
        const QStringList operands =
            QString::fromLatin1(command.operands).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The choices belong to the operand given by choicesOperand when that is not negative,
        // otherwise to the last operand. Example: operands "SEASONFILE STAT" with choicesOperand
        // -1 gives index 1.
        const qsizetype choicesAt =
            command.choicesOperand >= 0 ? command.choicesOperand : operands.size() - 1;
        for (qsizetype i = 0; i < operands.size(); ++i) {
            // The actions "files", "any" and "free" are tokens that the replacements after the
            // loop turn into shell code. Word actions are already complete assignments.
            QString action = QStringLiteral("files");
            if (command.choices && i == choicesAt) {
                action = QStringLiteral("words=\"") + command.choices().join(QLatin1Char(' ')) +
                         QLatin1Char('"');
                if (command.choiceNames) {
                    const QStringList choices = command.choices();
                    const QStringList names = command.choiceNames();
                    QStringList labels;
                    for (qsizetype k = 0; k < choices.size() && k < names.size(); ++k)
                        labels << QStringLiteral("[%1]=\"%2\"").arg(choices[k], bashQuoted(names[k]));
                    action += QStringLiteral(" labels=(") + labels.join(QLatin1Char(' ')) + QLatin1Char(')');
                }
            } else if (operands[i] == QLatin1String("FILE")) {
                action = QStringLiteral("any");
            } else if (!operands[i].contains(QLatin1String("FILE"))) {
                action = QStringLiteral("free");
            }
            // An operand ending in "...]" repeats, so its branch matches any position through "*".
            // The others match their index, counted from 0 as the script's operand counter counts.
            const QString position = operands[i].endsWith(QLatin1String("...]"))
                                         ? QStringLiteral("*")
                                         : QString::number(i);
            operandCases += QStringLiteral("        %1:%2) %3 ;;\n")
                                .arg(QLatin1String(command.name), position, action);
        }
    }
    QString script = QStringLiteral(R"(# bash completion for torvio-cli
_torvio_cli()
{
    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
    COMPREPLY=()
    if [[ $COMP_CWORD -eq 1 ]]; then
        mapfile -t COMPREPLY < <(compgen -W "@NAMES@ help --help --version" -- "$cur")
        return
    fi
    local command=${COMP_WORDS[1]} options="" valued="" words="" data="" operand=0 i word
    local -a labels=()
    case $command in
@OPTIONS@    esac
    # An option's value follows it as the next word or after "=", which bash
    # splits off as a word of its own.
    for ((i = 2; i < COMP_CWORD; i++)); do
        word=${COMP_WORDS[i]}
        if [[ " $valued " == *" $word "* ]]; then
            [[ ${COMP_WORDS[i+1]} == = ]] && ((i++))
            [[ $word == --data ]] && data=${COMP_WORDS[i+1]}
            ((i++))
        elif [[ $word != -* ]]; then
            ((operand++))
        fi
    done
    [[ $data == \~* ]] && data=$HOME${data:1}
    [[ $cur == = ]] && cur=""
    [[ $prev == = && COMP_CWORD -ge 3 ]] && prev=${COMP_WORDS[COMP_CWORD-2]}
    if [[ " $valued " == *" $prev "* ]]; then
        case $command:$prev in
@VALUES@        *:--data) mapfile -t COMPREPLY < <(compgen -d -- "$cur") ;;
        esac
        [[ -n $words ]] && mapfile -t COMPREPLY < <(compgen -W "$words" -- "$cur")
        return
    fi
    if [[ $cur == -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
        return
    fi
    local files=""
    case $command:$operand in
@OPERANDS@    esac
    if [[ $files == files && -d $data ]]; then
        local f
        for f in "$data"/*; do [[ -f $f ]] && words+=" ${f##*/}"; done
    elif [[ $files == any ]]; then
        mapfile -t COMPREPLY < <(compgen -f -- "$cur")
        return
    fi
    [[ -n $words ]] && mapfile -t COMPREPLY < <(compgen -W "$words" -- "$cur")
    # Numbers that name something are listed with their names; the one
    # number left is completed alone.
    if ((${#labels[@]} > 0 && ${#COMPREPLY[@]} > 1)); then
        for i in "${!COMPREPLY[@]}"; do
            COMPREPLY[i]="${COMPREPLY[i]}  ${labels[${COMPREPLY[i]}]}"
        done
    fi
}
complete -F _torvio_cli torvio-cli
)");
    // "files" becomes files=files, so the script offers the names of the files in the --data
    // folder. "any" becomes files=any, which completes any path. "free" becomes an empty branch,
    // so nothing is offered for free words.
    operandCases.replace(QStringLiteral(") files ;;"), QStringLiteral(") files=files ;;"));
    operandCases.replace(QStringLiteral(") any ;;"), QStringLiteral(") files=any ;;"));
    operandCases.replace(QStringLiteral(") free ;;"), QStringLiteral(") ;;"));
    // The placeholders are filled only after the token replacements, so the replacements apply to
    // the operand branches alone and not to the rest of the template.
    script.replace(QStringLiteral("@NAMES@"), names.join(QLatin1Char(' ')));
    script.replace(QStringLiteral("@OPTIONS@"), optionCases);
    script.replace(QStringLiteral("@VALUES@"), valueCases);
    script.replace(QStringLiteral("@OPERANDS@"), operandCases);
    return script;
}

} // namespace torvio::cli
