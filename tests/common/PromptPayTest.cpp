#include "EmvFields.h"
#include "common/PromptPay.h"
#include "common/Money.h"

#include <gtest/gtest.h>
#include <limits>

using namespace promptpay;

namespace {
// A target, an amount in satang and a payload for them.
struct PayloadCase {
    TargetKind kind;
    const char* digits;
    qint64 satang;
    const char* payload;
};
} // namespace

// (target, amount in satang) -> payload. The first two are published by
// open PromptPay libraries (the second read from a bank app's own QR); the
// rest are checked against Python's binascii.crc_hqx(payload, 0xFFFF).
TEST(PromptPayPayload, BuildsThePublishedAndCheckedPayloads)
{
    const PayloadCase cases[] = {
        {TargetKind::Phone, "0812223333", 0,
         "00020101021129370016A0000006770101110113006681222333353037645802TH63041DCF"},
        {TargetKind::Phone, "0923979957", 2300,
         "00020101021229370016A000000677010111011300669239799575303764540523.005802TH6304C129"},
        // Nothing due: a code without amount, whatever the sign.
        {TargetKind::Phone, "0801234567", -500,
         "00020101021129370016A0000006770101110113006680123456753037645802TH6304BE2B"},
        {TargetKind::TaxId, "0023637209811", 0,
         "00020101021129370016A0000006770101110213002363720981153037645802TH6304D3F0"},
        {TargetKind::TaxId, "4912419510270", 458548554,
         "00020101021229370016A00000067701011102134912419510270530376454104585485.545802TH63048C98"},
        {TargetKind::EWallet, "004999000288505", 151575,
         "00020101021229390016A0000006770101110315004999000288505530376454071515.755802TH63042221"},
        // The largest amount tag 54 carries, and one satang more.
        {TargetKind::Phone, "0899999999", 999999999999,
         "00020101021229370016A00000067701011101130066899999999530376454139999999999.995802TH63048D39"},
        {TargetKind::Phone, "0899999999", 1000000000000, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Payload({c.kind, QLatin1String(c.digits)}, c.satang), QLatin1String(c.payload)) << c.digits << " " << c.satang;
}

// Payloads other libraries publish with the country before the currency:
// the CRC reproduces theirs, and ours carries the same data objects.
TEST(PromptPayPayload, CarriesTheDataObjectsOfOtherPublishedPayloads)
{
    const PayloadCase cases[] = {
        {TargetKind::Phone, "0801234567", 0,
         "00020101021129370016A000000677010111011300668012345675802TH530376463046197"},
        {TargetKind::Phone, "0000000000", 422,
         "00020101021229370016A000000677010111011300660000000005802TH530376454044.226304E469"},
        {TargetKind::Phone, "0801234567", 45625,
         "00020101021229370016A000000677010111011300668012345675802TH53037645406456.256304483D"},
        {TargetKind::Phone, "0849488172", 8154541575,
         "00020101021229370016A000000677010111011300668494881725802TH5303764541181545415.756304D28D"},
        {TargetKind::TaxId, "8512819188690", 54123,
         "00020101021229370016A000000677010111021385128191886905802TH53037645406541.23630437F5"},
        {TargetKind::EWallet, "004999000288505", 151575,
         "00020101021229390016A00000067701011103150049990002885055802TH530376454071515.756304522C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payload);
        const QString published = QLatin1String(c.payload);
        EXPECT_TRUE(HasValidCrc(published));
        const QString ours = Payload({c.kind, QLatin1String(c.digits)}, c.satang);
        QMap<QString, QString> expected = EmvFields(published);
        QMap<QString, QString> actual = EmvFields(ours);
        ASSERT_FALSE(expected.isEmpty());
        expected.remove(QStringLiteral("63"));
        actual.remove(QStringLiteral("63"));
        EXPECT_EQ(actual, expected);
        EXPECT_TRUE(HasValidCrc(ours));
    }
}

TEST(PromptPayTarget, ReadsThePhoneTheIdAndTheEWalletAndRefusesTheRest)
{
    const struct {
        const char* typed;
        std::optional<TargetKind> kind;
        const char* digits;
        const char* message; // part of the message, empty when read
    } cases[] = {
        {"", std::nullopt, "", ""},
        {"   ", std::nullopt, "", ""},
        {"081-222-3333", TargetKind::Phone, "0812223333", ""},
        {" 081 222 3333 ", TargetKind::Phone, "0812223333", ""},
        {"8122233330", std::nullopt, "", "ต้องขึ้นต้นด้วย 0"},
        {"4-9124-19510-27-0", TargetKind::TaxId, "4912419510270", ""},
        {"0023637209811", TargetKind::TaxId, "0023637209811", ""},
        {"1111111111111", std::nullopt, "", "หลักสุดท้ายควรเป็น 9"},
        {"0123456789012", std::nullopt, "", "หลักสุดท้ายควรเป็น 6"},
        {"004999000288505", TargetKind::EWallet, "004999000288505", ""},
        {"08122233", std::nullopt, "", "มี 8 หลัก"},
        {"0812223333444", std::nullopt, "", "หลักสุดท้ายควรเป็น"},
        {"+66812223333", std::nullopt, "", "ต้องเป็นตัวเลขเท่านั้น"},
        {"๐๘๑๒๒๒๓๓๓๓", std::nullopt, "", "ต้องเป็นตัวเลขเท่านั้น"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const Outcome<std::optional<Target>> read = ReadTarget(QString::fromUtf8(c.typed));
        EXPECT_TRUE(read.message.contains(QString::fromUtf8(c.message))) << read.message.toStdString();
        EXPECT_EQ(read.ok(), *c.message == '\0');
        ASSERT_EQ(read.value.has_value(), c.kind.has_value());
        if (c.kind) {
            EXPECT_EQ(read.value->kind, *c.kind);
            EXPECT_EQ(read.value->digits, QLatin1String(c.digits));
        }
    }
}

// The QR's amount in satang: once, from the stored double, half away from
// zero: 1.00495 stays at one baht (a 4-decimal step first would carry it to
// 1.01), 1.005 as stored (1.00499999...) is the half it stands for.
TEST(PaymentSatang, RoundsOnceFromTheStoredValue)
{
    const struct {
        double baht;
        qint64 satang;
    } cases[] = {{0, 0},        {1.00495, 100},  {1.005, 101},       {-1.005, -101},       {2.675, 268},
                 {0.1 + 0.2, 30}, {1350, 135000}, {999999999.99, 99999999999}, {std::numeric_limits<double>::quiet_NaN(), 0},
                 {std::numeric_limits<double>::infinity(), 0}};
    for (const auto& c : cases)
        EXPECT_EQ(money::Rounded(c.baht, 2), c.satang) << c.baht;
}
