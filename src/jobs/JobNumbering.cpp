#include "jobs/JobNumbering.h"
#include "common/Log.h"

#include <QRegularExpression>

namespace numbering {
namespace {
// Each conflict means another workstation committed a number; several
// saving the same series at full speed may each lose a few times running.
constexpr int Attempts = 25;

bool isValidHead(const QString& head)
{
    return head.size() == 5 && !head.left(4).contains(QLatin1Char(' '));
}
} // namespace

QString LastNumber(const db::Connection& connection, const jobs::JobTables& tables, const QString& head)
{
    // A range on the key uses its index; numbers are head + 6 digits.
    return db::Value(connection,
                     QStringLiteral("select %1 from %2 where %1 between :low and :high order by %1 desc limit 1")
                         .arg(tables.key(), tables.header()),
                     {{QStringLiteral(":low"), head + QStringLiteral("000000")},
                      {QStringLiteral(":high"), head + QStringLiteral("999999")}})
        .toString();
}

QString NumberAfter(const QString& last)
{
    static const QRegularExpression sixDigits(QStringLiteral("^[0-9]{6}$"));
    const QString running = last.mid(5);
    if (last.size() != 11 || !sixDigits.match(running).hasMatch())
        return {};
    const int next = running.toInt() + 1;
    if (next > 999999)
        return {};
    return last.left(5) + QStringLiteral("%1").arg(next, 6, 10, QLatin1Char('0'));
}

bool IsFirstNumberAnswer(const QString& answer)
{
    static const QRegularExpression sixDigits(QStringLiteral("^[0-9]{6}$"));
    return sixDigits.match(answer).hasMatch();
}

Outcome InsertWithNewNumber(const db::Connection& connection, const jobs::JobTables& tables, const QString& head,
                            const FirstNumberQuestion& askFirstNumber,
                            const std::function<void(const QString&)>& insertRow, const AnswerRefusal& refusal)
{
    auto fail = [](QStringList messages) { return Outcome{QString(), std::move(messages)}; };
    if (!isValidHead(head))
        return fail({PrefixNotValid});

    QString firstNumber;
    try {
        if (LastNumber(connection, tables, head).isEmpty()) {
            const std::optional<QString> answer = askFirstNumber ? askFirstNumber(head) : std::nullopt;
            if (!answer)
                return {}; // cancelled: nothing is saved
            if (!IsFirstNumberAnswer(answer->trimmed())) {
                if (refusal)
                    return fail(refusal(*answer));
                // Not a number at all, or a number of another form ("5",
                // "+00005", "-00001"): both are refused, each with its message.
                bool isNumber = false;
                answer->trimmed().toLongLong(&isNumber);
                return fail(isNumber ? QStringList{NumberingFailed} : QStringList{CannotSetNumber, NumberNotValid});
            }
            firstNumber = head + answer->trimmed();
        }
    } catch (const db::Error& e) {
        qCWarning(lcBenchkeep) << "reading the last number of" << head << "in" << tables.header() << "failed:" << e.detail();
        return fail({NumberingFailed});
    }

    for (int attempt = 1;; ++attempt) {
        try {
            db::WriteTransaction tx(connection);
            const QString last = LastNumber(connection, tables, head);
            QString number = firstNumber;
            if (!last.isEmpty()) {
                number = NumberAfter(last);
                if (number.isEmpty())
                    return fail({NumbersExhausted});
            }
            insertRow(number);
            tx.commit();
            return {number, {}};
        } catch (const db::Error& e) {
            // Another workstation took the number first: count again. (A lock
            // has already waited out the busy timeout and is reported.)
            if (e.kind() == db::Error::Kind::Duplicate && attempt < Attempts)
                continue;
            qCWarning(lcBenchkeep) << "adding a row with a new number of" << head << "to" << tables.header()
                                   << "failed:" << e.detail();
            return fail({e.kind() == db::Error::Kind::Duplicate ? NumberingFailed : e.userMessage()});
        }
    }
}

} // namespace numbering
