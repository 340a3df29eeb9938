// benchkeep-generate: writes a data folder that looks like a busy shop of a
// given size, for measuring the program on realistic data.
//
//   benchkeep-generate --out DIR [--scale 1.0] [--seed 1] [--password bench]
//
// Scale 1 is 1,000,000 jobs with about 3,000,000 job lines, 100,000 parts,
// 200,000 customers and 50,000 purchase documents with their lines. The same
// seed and scale always give the same file.
#include "data/NewDataFolder.h"
#include "data/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <sqlite3.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// splitmix64: the same numbers on every machine and library.
struct Random {
    uint64_t state;
    uint64_t next()
    {
        uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int below(int n) { return n <= 0 ? 0 : int(next() % uint64_t(n)); }
    int between(int lo, int hi) { return lo + below(hi - lo + 1); }
    bool chance(int percent) { return below(100) < percent; }
    template <class T, size_t N> const T& pick(const T (&a)[N]) { return a[below(int(N))]; }
    template <class T> const T& pick(const std::vector<T>& a) { return a[size_t(below(int(a.size())))]; }
};

const char* firstNames[] = {"สมชาย", "สมศักดิ์", "สมหญิง", "วิชัย", "ประเสริฐ", "สุนทร", "อนันต์", "ธีรวัฒน์",
                            "กิตติ", "ณัฐพล", "พรทิพย์", "สุดารัตน์", "มาลี", "วันเพ็ญ", "อรุณี", "จันทร์เพ็ญ",
                            "ศิริพร", "ปิยะ", "ชัยวัฒน์", "บุญมี", "สุรชัย", "นพดล", "วราภรณ์", "รัตนา",
                            "อำนาจ", "ไพโรจน์", "เกศินี", "ทองดี", "ประยุทธ", "สายสุนีย์", "ภานุวัฒน์", "ขวัญใจ"};
const char* lastNames[] = {"ใจดี", "รักไทย", "ศรีสุข", "วงศ์ใหญ่", "แก้วมณี", "บุญมา", "ทองคำ", "สุขสวัสดิ์",
                           "เจริญผล", "พึ่งบุญ", "ศักดิ์ดี", "มั่นคง", "นาคสวัสดิ์", "จันทร์หอม", "พานิชกุล",
                           "อินทร์แก้ว", "ชัยมงคล", "ประเสริฐวงศ์", "สายทอง", "บัวขาว", "ทรัพย์มาก", "ยิ้มแย้ม"};
const char* titles[] = {"นาย", "นาง", "นางสาว", "คุณ"};
// CUST_HEAD holds six characters: the forms as a shop abbreviates them.
const char* companies[] = {"บจก.", "หจก.", "ร้าน"};
const char* companyWords[] = {"ไทยเจริญ", "รุ่งเรืองกิจ", "สยามเครื่องเย็น", "ศรีนครการช่าง", "เอกชัยพาณิชย์",
                              "ทวีทรัพย์", "มหาชัยอีเล็คทริค", "บางกอกแอร์", "นำชัยซัพพลาย"};
const char* roads[] = {"ถ.สุขุมวิท", "ถ.พหลโยธิน", "ถ.เพชรเกษม", "ถ.รามคำแหง", "ถ.ลาดพร้าว", "ถ.มิตรภาพ",
                       "ถ.เจริญกรุง", "ถ.นิมมานเหมินท์", "ถ.ศรีนครินทร์", "ถ.บางนา-ตราด"};
const char* districts[] = {"ต.ในเมือง อ.เมือง", "แขวงบางนา เขตบางนา", "ต.หนองปรือ อ.บางละมุง",
                           "แขวงลาดยาว เขตจตุจักร", "ต.สุเทพ อ.เมือง", "ต.บ้านเป็ด อ.เมือง",
                           "แขวงคลองตัน เขตคลองเตย", "ต.หาดใหญ่ อ.หาดใหญ่"};
const char* provinces[] = {"กรุงเทพมหานคร", "จ.ชลบุรี", "จ.เชียงใหม่", "จ.ขอนแก่น", "จ.สงขลา",
                           "จ.นครราชสีมา", "จ.นนทบุรี", "จ.ภูเก็ต", "จ.อุดรธานี", "จ.ระยอง"};
const char* zips[] = {"10260", "20150", "50200", "40000", "90110", "30000", "11000", "83000", "41000", "21000"};
const char* itemTypes[] = {"เครื่องปรับอากาศ", "ตู้เย็น", "เครื่องซักผ้า", "โทรทัศน์", "พัดลม", "ไมโครเวฟ",
                           "เครื่องทำน้ำอุ่น", "คอมพิวเตอร์", "โทรศัพท์มือถือ", "หม้อหุงข้าว"};
const char* brands[] = {"MITSUBISHI", "DAIKIN", "SAMSUNG", "LG", "SHARP", "TOSHIBA", "HITACHI", "PANASONIC",
                        "HAIER", "CARRIER", "SAIJO DENKI", "ELECTROLUX", "SONY", "PHILIPS", "HATARI"};
const char* faults[] = {"ไม่เย็น", "เปิดไม่ติด", "มีเสียงดัง", "น้ำหยด", "ไฟไม่เข้า", "รีโมทใช้ไม่ได้",
                        "ภาพไม่ขึ้น", "ล้างทำความสะอาด", "ย้ายจุดติดตั้ง", "เติมน้ำยา", "มอเตอร์ไม่หมุน"};
const char* damages[] = {"ฝาครอบมีรอยขีดข่วน", "ไม่มีรีโมท", "สภาพดี", "สายไฟชำรุด", "-"};
const char* colours[] = {"ขาว", "ดำ", "เงิน", "เทา", "ครีม"};
const char* partKinds[] = {"คอมเพรสเซอร์", "มอเตอร์พัดลม", "แผงวงจร", "คาปาซิเตอร์", "รีเลย์", "ฟิวส์",
                           "เทอร์โมสตัท", "สายพาน", "ลูกปืน", "วาล์วน้ำ", "รีโมทคอนโทรล", "เซนเซอร์อุณหภูมิ",
                           "ท่อทองแดง", "น้ำยาแอร์ R32", "แผ่นกรองอากาศ", "หลอดภาพ", "จอ LCD", "ปั๊มน้ำทิ้ง"};
const char* units[] = {"ชิ้น", "ตัว", "อัน", "ชุด", "เมตร", "กระป๋อง", "แผ่น"};
const char* workNames[] = {"ล้างแอร์", "เติมน้ำยาแอร์", "เปลี่ยนคอมเพรสเซอร์", "ซ่อมแผงวงจร", "ติดตั้งใหม่",
                           "ย้ายจุดติดตั้ง", "ตรวจเช็คทั่วไป", "เปลี่ยนมอเตอร์", "เชื่อมท่อ", "ค่าบริการนอกสถานที่"};
const char* serviceCharges[] = {"ค่าแรงซ่อม", "ค่าบริการตรวจเช็ค", "ค่าล้างทำความสะอาด", "ค่าเดินทาง",
                                "ค่าติดตั้ง"};
const char* terms[] = {"สด", "สด", "สด", "7 ว.", "15 ว.", "30 ว.", "45 ว.", "60 ว.", "1 ด.", "2 ด."};
const int commissions[] = {0, 5, 10, 15, 20};
const int companyDiscounts[] = {0, 3, 5};
const int lineDiscounts[] = {5, 10};
const char* warranties[] = {"3 ด.", "6 ด.", "1 ป."};
const char* times[] = {"09:00", "10:30", "13:00", "14:30", "16:00"};

std::string pad(long long value, int width)
{
    std::string s = std::to_string(value);
    return s.size() >= size_t(width) ? s : std::string(size_t(width) - s.size(), '0') + s;
}

// Days since 1 Jan 2007 to a Buddhist-era date text.
std::string dateText(int day)
{
    static const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int year = 2007;
    for (;;) {
        const int length = year % 4 == 0 ? 366 : 365;
        if (day < length)
            break;
        day -= length;
        ++year;
    }
    int month = 0;
    for (;; ++month) {
        const int length = monthDays[month] + (month == 1 && year % 4 == 0 ? 1 : 0);
        if (day < length)
            break;
        day -= length;
    }
    return pad(day + 1, 2) + "/" + pad(month + 1, 2) + "/" + std::to_string(year + 543);
}

// Customer codes are 5 characters: 00001 to 99999, then a letter and four
// digits (A0000 ...) for a register larger than the digits can hold.
std::string customerCode(int n)
{
    if (n <= 99999)
        return pad(n, 5);
    const int over = n - 100000;
    return std::string(1, char('A' + over / 10000)) + pad(over % 10000, 4);
}

struct Db {
    sqlite3* handle = nullptr;
    void exec(const std::string& sql)
    {
        char* error = nullptr;
        if (sqlite3_exec(handle, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::fprintf(stderr, "%s\n  [%s]\n", error ? error : "?", sql.c_str());
            std::exit(2);
        }
    }
};

// One prepared insert: bind each value in column order, then row().
class Insert {
public:
    Insert(Db& db, const std::string& table, const std::vector<std::string>& columns)
        : m_table(table), m_columns(columns)
    {
        for (const std::string& c : columns)
            m_widths.push_back(schema::TextWidth(QString::fromStdString(table), QString::fromStdString(c)));
        std::string names, marks;
        for (const std::string& c : columns) {
            names += (names.empty() ? "" : ",") + c;
            marks += marks.empty() ? "?" : ",?";
        }
        const std::string sql = "insert into " + table + " (" + names + ") values (" + marks + ")";
        if (sqlite3_prepare_v2(db.handle, sql.c_str(), -1, &m_statement, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s\n  [%s]\n", sqlite3_errmsg(db.handle), sql.c_str());
            std::exit(2);
        }
    }
    ~Insert() { sqlite3_finalize(m_statement); }
    Insert& operator<<(const std::string& v)
    {
        // Generated data keeps every column width, as the program's own
        // saves do (a server refuses anything longer).
        const int width = m_widths.at(size_t(m_at));
        if (width > 0 && int(v.size()) > width && QString::fromStdString(v).size() > width) {
            std::fprintf(stderr, "%s.%s: \"%s\" is longer than %d characters\n", m_table.c_str(),
                         m_columns.at(size_t(m_at)).c_str(), v.c_str(), width);
            std::exit(2);
        }
        sqlite3_bind_text(m_statement, ++m_at, v.c_str(), int(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Insert& operator<<(const char* v) { return *this << std::string(v); }
    Insert& operator<<(double v)
    {
        sqlite3_bind_double(m_statement, ++m_at, v);
        return *this;
    }
    Insert& operator<<(int v)
    {
        sqlite3_bind_int(m_statement, ++m_at, v);
        return *this;
    }
    void row()
    {
        if (sqlite3_step(m_statement) != SQLITE_DONE) {
            std::fprintf(stderr, "%s\n", sqlite3_errmsg(sqlite3_db_handle(m_statement)));
            std::exit(2);
        }
        sqlite3_reset(m_statement);
        m_at = 0;
    }

private:
    std::string m_table;
    std::vector<std::string> m_columns;
    std::vector<int> m_widths;
    sqlite3_stmt* m_statement = nullptr;
    int m_at = 0;
};

double money(double v) { return std::round(v * 100.0) / 100.0; }

struct Part {
    std::string code, name, unit, cut;
    double price;
};
struct Customer {
    std::string code, name, terms;
};
struct Technician {
    std::string code, name;
    double percent;
};

void usage()
{
    std::fprintf(stderr, "usage: benchkeep-generate --out DIR [--scale 1.0] [--seed 1] [--password bench]\n");
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    double scale = 1.0;
    uint64_t seed = 1;
    QString out, password = QStringLiteral("bench");
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--scale") && hasValue)
            scale = args.at(++i).toDouble();
        else if (a == QLatin1String("--seed") && hasValue)
            seed = args.at(++i).toULongLong();
        else if (a == QLatin1String("--out") && hasValue)
            out = args.at(++i);
        else if (a == QLatin1String("--password") && hasValue)
            password = args.at(++i);
        else {
            usage();
            return 1;
        }
    }
    if (out.isEmpty() || !(scale > 0) || scale > 2) {
        usage();
        return 1;
    }
    auto count = [scale](double full, int least) { return std::max(least, int(std::lround(full * scale))); };
    const int jobs = std::min(count(1000000, 20), 1999998);
    const int partCount = count(100000, 50);
    const int customerCount = std::min(count(200000, 20), 99999 + 26 * 10000);
    const int purchaseCount = std::min(count(50000, 5), 999999);
    const int supplierCount = count(2000, 5);

    QElapsedTimer timer;
    timer.start();
    const QString problem = CreateDataFolder(out, password);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "%s\n", problem.toStdString().c_str());
        return 1;
    }
    Db db;
    const std::string file = QDir(out).filePath(DatabaseFileName).toStdString();
    if (sqlite3_open(file.c_str(), &db.handle) != SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s\n", file.c_str());
        return 1;
    }
    // Only while generating: no journal, no syncing, indexes built at the end.
    db.exec("pragma journal_mode=off");
    db.exec("pragma synchronous=off");
    db.exec("pragma cache_size=-262144");
    db.exec("pragma temp_store=memory");
    for (const schema::Index& i : schema::Indexes())
        db.exec("drop index " + i.name.toStdString());
    db.exec("begin");

    Random r{seed};
    std::string prefix = "SERV", purchasePrefix = "PART";

    // Technicians with their commission, staff, brands, work names.
    std::vector<Technician> technicians;
    {
        Insert maker(db, "maker", {"MAK_NO", "MAK_NAME", "MAK_COM", "MAK_ADD1", "MAK_ADD2", "MAK_ADD4", "MAK_ZIP",
                                   "MAK_TEL", "SALARY"});
        for (int i = 1; i <= 30; ++i) {
            Technician t{"T" + pad(i, 3), std::string("ช่าง") + r.pick(firstNames) + " " + r.pick(lastNames),
                         double(r.pick(commissions))};
            technicians.push_back(t);
            maker << t.code << t.name << t.percent << (std::to_string(r.between(1, 999)) + " " + r.pick(roads))
                  << r.pick(districts) << r.pick(provinces) << r.pick(zips) << ("08" + pad(r.below(100000000), 8))
                  << double(r.between(9000, 25000));
            maker.row();
        }
        Insert sale(db, "sale", {"SALE_NO", "SALE_NAME", "SALE_COM", "SALE_ADD1", "SALE_TEL", "SALARY"});
        for (int i = 1; i <= 12; ++i) {
            sale << ("S" + pad(i, 3)) << (std::string(r.pick(firstNames)) + " " + r.pick(lastNames))
                 << double(r.between(0, 5)) << r.pick(provinces) << ("08" + pad(r.below(100000000), 8))
                 << double(r.between(9000, 20000));
            sale.row();
        }
        Insert brand(db, "brand", {"BRAND"});
        for (const char* b : brands) {
            brand << b;
            brand.row();
        }
        Insert work(db, "job_table", {"JOB_NO", "JOB_NAME"});
        for (size_t i = 0; i < std::size(workNames); ++i) {
            work << pad(long(i + 1), 3) << workNames[i];
            work.row();
        }
    }

    // Customers: people and companies with Thai addresses (street, district,
// province in the fourth line as the screens show it).
    std::vector<Customer> customers;
    customers.reserve(size_t(customerCount));
    {
        Insert ins(db, "customer", {"CUST_NO", "CUST_FLAG", "CUST_HEAD", "CUST_NAME", "CUST_CARD", "CUST_ATTN",
                                    "CUST_ADD1", "CUST_ADD2", "CUST_ADD3", "CUST_ADD4", "CUST_SEX", "CUST_ZIP",
                                    "CUST_TEL", "CUST_MOBILE", "CUST_CRE", "CUST_DISC", "CUST_GROUP"});
        for (int i = 1; i <= customerCount; ++i) {
            const bool company = r.chance(15);
            Customer c;
            c.code = customerCode(i);
            std::string head;
            if (company) {
                head = r.pick(companies);
                c.name = head + " " + r.pick(companyWords) + " " + std::to_string(r.between(1, 999));
            } else {
                head = r.pick(titles);
                c.name = head + r.pick(firstNames) + " " + r.pick(lastNames);
            }
            c.terms = company ? r.pick(terms) : "สด";
            const int province = r.below(int(std::size(provinces)));
            ins << c.code << (company ? "1" : "0") << head << c.name << pad(r.next() % 10000000000000ULL, 13)
                << (company ? std::string("ฝ่ายจัดซื้อ") : std::string())
                << (std::to_string(r.between(1, 999)) + "/" + std::to_string(r.between(1, 99)) + " " + r.pick(roads))
                << r.pick(districts) << "" << provinces[province]
                << (company ? "" : (r.chance(50) ? "1" : "2")) << zips[province]
                << ("0" + pad(r.between(20000000, 99999999), 8)) << ("08" + pad(r.below(100000000), 8)) << c.terms
                << double(company ? r.pick(companyDiscounts) : 0) << std::to_string(r.below(4));
            ins.row();
            customers.push_back(c);
        }
    }

    // Parts: most kept in stock (CUT_STOCK "1"), service items not.
    std::vector<Part> parts;
    parts.reserve(size_t(partCount));
    {
        Insert ins(db, "part", {"PRO_NO", "PRO_NAME", "PRO_GROUP", "PRO_UNIT", "PRO_BRAND", "PRO_MODEL", "ATTRIB",
                                "PRO_BPRICE", "PRO_SPRICE", "PRO_SP2", "PRO_RPRICE", "F_VAT", "TAX_RATE", "WARN_TERM",
                                "PRO_TOTAL", "CUT_STOCK", "PRO_RORDER", "LAST_BUY", "LAST_SALE"});
        for (int i = 1; i <= partCount; ++i) {
            Part p;
            p.code = "885" + pad(i * 7919LL % 10000000000LL, 10);
            const bool stocked = !r.chance(8);
            const char* brand = r.pick(brands);
            p.name = stocked ? std::string(r.pick(partKinds)) + " " + brand + " " + pad(r.below(10000), 4)
                             : std::string(r.pick(serviceCharges)) + " " + r.pick(itemTypes);
            p.unit = stocked ? r.pick(units) : "ครั้ง";
            p.cut = stocked ? "1" : "0";
            const double cost = money(r.between(20, 20000) * (r.chance(70) ? 0.1 : 1.0));
            p.price = money(cost * (1.2 + r.below(60) / 100.0));
            ins << p.code << p.name << pad(r.between(1, 20), 2) << p.unit << brand
                << (std::string(brand).substr(0, 2) + "-" + pad(r.below(100000), 5)) << ""
                << cost << p.price << money(p.price * 0.95) << money(p.price * 1.1) << (r.chance(50) ? "1" : "0")
                << 7.0 << (stocked ? r.pick(warranties) : "")
                << double(stocked ? r.between(40, 120) : 0) << p.cut << double(r.between(0, 10))
                << dateText(r.below(7300)) << dateText(r.below(7300));
            ins.row();
            parts.push_back(p);
        }
    }

    // Suppliers and purchases (order0 / order1, posted into stock with 4).
    {
        Insert supply(db, "supply", {"CUST_NO", "CUST_FLAG", "CUST_HEAD", "CUST_NAME", "CUST_ADD1", "CUST_ADD2",
                                     "CUST_ADD4", "CUST_ZIP", "CUST_TEL", "CUST_CRE"});
        std::vector<std::string> supplierNames;
        for (int i = 1; i <= supplierCount; ++i) {
            const std::string head = r.pick(companies);
            const std::string name = head + " " + r.pick(companyWords) + "ซัพพลาย " + std::to_string(i);
            supplierNames.push_back(name);
            supply << pad(i, 5) << "1" << head << name << (std::to_string(r.between(1, 999)) + " " + r.pick(roads))
                   << r.pick(districts) << r.pick(provinces) << r.pick(zips) << ("0" + pad(r.between(20000000, 99999999), 8))
                   << r.pick(terms);
            supply.row();
        }
        Insert head(db, "order0", {"INV_NO", "OF_NO", "INV_TYPE", "INV_DATE", "INV_TIME", "CUST_NO", "CUST_NAME",
                                   "SALE_NO", "TAX_RATE", "TOTAL", "TAX", "SUM_TOTAL", "DUE_DATE", "FG_OK", "CUST_CRE"});
        Insert line(db, "order1", {"INV_NO", "PRO_NO", "PRO_NAME", "PRO_TYPE", "PRO_QTY", "PRO_UNIT", "UNIT_PRICE",
                                   "PRICE", "TAX_RATE", "TAX", "TOTAL", "CUT_STOCK", "STK_POST"});
        for (int i = 1; i <= purchaseCount; ++i) {
            const int day = int(int64_t(i) * 7300 / (purchaseCount + 1));
            const std::string number = purchasePrefix + (r.chance(70) ? "1" : "2") + pad(i, 6);
            const int lines = r.between(1, 8);
            double total = 0;
            for (int l = 0; l < lines; ++l) {
                const Part& p = r.pick(parts);
                if (p.cut != "1")
                    continue;
                const double qty = r.between(1, 20);
                const double unit = money(p.price * 0.7);
                total += qty * unit;
                line << number << p.code << p.name << "1" << qty << p.unit << unit << money(qty * unit) << 7.0
                     << money(qty * unit * 0.07) << money(qty * unit) << "1" << 4.0;
                line.row();
            }
            const int supplier = r.below(supplierCount);
            head << number << "01" << "1" << dateText(day) << r.pick(times) << pad(supplier + 1, 5)
                 << supplierNames[size_t(supplier)] << ("S" + pad(r.between(1, 12), 3)) << 7.0 << money(total)
                 << money(total * 0.07) << money(total * 1.07) << dateText(day + 30) << (r.chance(80) ? 1 : 0) << "30 ว.";
            head.row();
        }
    }
    db.exec("commit");
    std::fprintf(stderr, "registers and purchases: %lld ms\n", (long long)timer.elapsed());

    // Jobs of both tax systems over 20 years, in number order per head;
    // each customer brings a few items back again and again.
    {
        Insert head(db, "service",
                    {"SERV_NO", "PBILL", "OF_NO", "SERV_DATE", "CUST_NO", "CUST_NAME", "CUST_CRE", "DISCOUNT", "SDISC",
                     "TAX", "STAX", "TYPE", "BRAND", "MODEL", "COLOR", "SER_NO1", "SER_NO2", "STATUS", "DAMAGE",
                     "MAKER_NO", "MAKER_NAME", "MAKER_PERC", "FOR_MAKER", "EVAL_DATE", "FINI_DATE", "RECV_DATE",
                     "DUE_DATE", "NEXT_DATE", "NEXT_TIME", "NEXT_SERV", "SUM", "TOTAL", "PROCESS", "REM", "FG_OK",
                     "SPR_NO", "TYPE_BUSINESS", "RECIEVE_NO", "LOCATE", "REM2", "FP", "F_OK", "WARN_TERM",
                     "WARN_DATE", "EARNEST", "SERVICE", "SPART"});
        Insert line(db, "service1", {"SERV_NO", "QTY", "SPR_NO", "DESCRIP", "U_NAME", "WARN_TERM", "WARN_DATE",
                                     "P_PERU", "DISC", "SUM", "TAX_RATE", "CUT_STOCK", "STK_POST"});
        Insert work(db, "job", {"SERV_NO", "JOB_NO", "JOB_NAME"});
        const std::string blankDate = "  /  /    ";
        int running[2] = {0, 0};
        db.exec("begin");
        for (int i = 0; i < jobs; ++i) {
            if (i > 0 && i % 200000 == 0) {
                db.exec("commit");
                db.exec("begin");
                std::fprintf(stderr, "jobs: %d (%lld ms)\n", i, (long long)timer.elapsed());
            }
            const int system = r.chance(30) ? 1 : 0; // 0 flat-rate, 1 VAT
            const bool vat = system == 1;
            const std::string number = prefix + (vat ? "2" : "1") + pad(++running[system], 6);
            const int day = int(int64_t(i) * 7300 / jobs);
            const int age = 7300 - day; // days before the newest job
            // Old jobs are returned; recent ones are still in repair or finished.
            const int process = age > 60 ? (r.chance(97) ? 2 : r.below(2)) : (age > 10 ? r.below(3) : r.below(2));
            // Customers: a few regulars bring most of the work.
            const int ci = r.chance(40) ? r.below(std::max(1, customerCount / 50)) : r.below(customerCount);
            const Customer& c = customers[size_t(ci)];
            const int device = ci * 3 + r.below(3);
            const std::string item = std::string(r.pick(brands)).substr(0, 3) + pad(device, 9);
            const Technician& t = r.pick(technicians);

            double sum = 0, tax = 0;
            // About 3 lines a job: a tenth have none, a third of the rest one more.
            const int lineCount = r.chance(10) ? 0 : r.between(1, 5) + (r.chance(33) ? 1 : 0);
            const double vatRate = vat ? 7.0 : 0.0;
            for (int l = 0; l < lineCount; ++l) {
                const Part& p = r.pick(parts);
                const double qty = p.cut == "1" ? r.between(1, 3) : 1;
                const double disc = r.chance(20) ? r.pick(lineDiscounts) : 0;
                const double amount = money(qty * p.price * (100 - disc) / 100);
                sum += amount;
                tax += amount * vatRate / 100;
                line << number << qty << p.code << p.name << p.unit << (p.cut == "1" ? "3 ด." : "")
                     << (p.cut == "1" ? dateText(day + 90) : blankDate) << p.price << disc << amount << vatRate
                     << p.cut << (p.cut == "1" ? 1.0 : 0.0);
                line.row();
            }
            if (r.chance(20)) {
                const int w = r.below(int(std::size(workNames)));
                work << number << pad(w + 1, 3) << workNames[w];
                work.row();
            }
            const bool appointment = r.chance(10);
            const std::string fini = process >= 1 ? dateText(day + r.between(1, 7)) : blankDate;
            const std::string recv = process == 2 ? dateText(day + r.between(7, 14)) : blankDate;
            const std::string due = process == 2 ? dateText(day + 14 + (c.terms == "สด" ? 0 : 30)) : blankDate;
            const std::string pbill = process == 2 && c.terms != "สด"
                                          ? "0" + recv.substr(8, 2) + recv.substr(3, 2) + (vat ? "2" : "1") + c.code
                                          : "";
            const double discount = vat ? 0 : (r.chance(10) ? 50.0 : 0.0);
            const double total = money(vat ? sum + tax : sum - discount);
            head << number << pbill << "01" << dateText(day) << c.code << c.name << c.terms << discount << 0.0
                 << vatRate << money(tax) << r.pick(itemTypes) << r.pick(brands)
                 << ("M-" + pad(r.below(10000), 4)) << r.pick(colours) << item << ("SN" + pad(r.below(1000000), 6))
                 << r.pick(faults) << r.pick(damages) << t.code << t.name << t.percent
                 << money(t.percent > 0 ? sum * t.percent / 100 : 0) << dateText(day) << fini << recv << due
                 << (appointment ? dateText(day + r.between(1, 30)) : blankDate)
                 << (appointment ? r.pick(times) : "") << (appointment ? r.pick(faults) : "") << money(sum) << total
                 << process << "" << (c.terms == "สด" && process == 2 ? 1 : 0) << "0" << "0" << "" << "" << "" << ""
                 << "" << "" << "" << 0.0 << 0.0 << 0.0;
            head.row();
        }
        db.exec("commit");
    }
    std::fprintf(stderr, "jobs: %d (%lld ms)\n", jobs, (long long)timer.elapsed());

    for (const QString& sql : schema::CreateStatements(schema::Engine::Sqlite))
        if (sql.contains(QLatin1String(" index ")))
            db.exec(sql.toStdString());
    std::fprintf(stderr, "indexes: %lld ms\n", (long long)timer.elapsed());
    sqlite3_close(db.handle);
    std::printf("%s\n", file.c_str());
    return 0;
}
