#include "cli/FormatOption.h"

#include <QIODevice>
#include <QStringDecoder>

namespace torvio::cli {

FormatChoice formatOption(const Arguments& arguments, QTextStream& err)
{
    FormatChoice choice;
    if (arguments.isSet("format")) {
        choice.format = exportFormatByName(arguments.value("format"));
        if (!choice.format) {
            err << "--format: tsv, csv oder html erwartet\n";
            choice.valid = false;
        }
    } else if (arguments.isSet("tsv")) {
        choice.format = ExportFormat::Tsv;
    }
    return choice;
}

// The bytes go to the device unchanged: a text stream's encoder would drop
// the byte-order mark the spreadsheets need.
void printExport(const ExportTable& table, ExportFormat format, QTextStream& out)
{
    const QByteArray bytes = exportBytes(table, format);
    if (QIODevice* device = out.device()) {
        out.flush();
        device->write(bytes);
    } else {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
        out << QString(utf8(bytes));
    }
}

} // namespace torvio::cli
