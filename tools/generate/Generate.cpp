// benchkeep-generate: writes a data folder that looks like a busy shop of a
// given size, for measuring the program on realistic data.
//
//   benchkeep-generate --out DIR [--scale 1.0] [--seed 1] [--password bench] [--vat]
//
// Scale 1 is 1,000,000 jobs with about 2,800,000 job lines, 100,000 parts,
// 200,000 customers, 50,000 purchases, 100,000 sales documents and 100,000
// repair quotations with their lines. --vat makes a shop under the VAT
// system (HAVE_VAT and F_PER1 "1"), whose purchases and sales are of the VAT
// kinds. The same seed and scale always give the same data.
#include "Jobs.h"
#include "Random.h"
#include "Shop.h"
#include "Sqlite.h"
#include "Stock.h"
#include "Trade.h"
#include "Words.h"
#include "data/NewDataFolder.h"
#include "data/Schema.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

using namespace words;

namespace {

const int Days = 7300; // twenty years of work

// Customer codes are 5 characters: 00001 to 99999, then a letter and four
// digits (A0000 ...) for a register larger than the digits can hold.
std::string customerCode(int n)
{
    if (n <= 99999)
        return Pad(n, 5);
    const int over = n - 100000;
    return std::string(1, char('A' + over / 10000)) + Pad(over % 10000, 4);
}

double money(double v) { return std::round(v * 100.0) / 100.0; }

// Which day document `i` of `count` falls on, spread evenly over the years.
int dayOf(int i, int count) { return int(int64_t(i) * Days / count); }

// FNV-1a: a hash of a text that is the same on every machine.
uint64_t hashOf(const std::string& text)
{
    uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : text)
        h = (h ^ c) * 0x100000001b3ULL;
    return h;
}

// The collection state (FG_OK) of a billing group of credit jobs, the same
// for every job of the group, as the billing screen marks a group at once:
// old groups are mostly paid, last months' billed and waiting, this month's
// not yet handled.
int billingState(const std::string& billingKey, int monthsAgo)
{
    const int h = int(hashOf(billingKey) % 100);
    if (monthsAgo >= 3)
        return h < 94 ? 1 : (h < 98 ? 2 : 0);
    if (monthsAgo >= 1)
        return h < 50 ? 1 : (h < 85 ? 2 : 0);
    return h < 40 ? 2 : 0;
}

void usage()
{
    std::fprintf(stderr, "usage: benchkeep-generate --out DIR [--scale 1.0] [--seed 1] [--password bench] [--vat]\n");
}

ShopSettings readSettings(Db& db)
{
    ShopSettings s;
    s.ofNo = db.text("select OF_NO from shopsys");
    s.jobPrefix[0] = db.text("select PREFIX1 from sevrsys");
    s.jobPrefix[1] = db.text("select PREFIX2 from sevrsys");
    for (int k = 0; k < 4; ++k)
        s.tradePrefix[k] = db.text("select PREFIX" + std::to_string(k + 1) + " from shopsys");
    s.haveVat = db.text("select HAVE_VAT from shopsys") == "1";
    s.typeVat = db.text("select TYPE_VAT from shopsys");
    return s;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    double scale = 1.0;
    uint64_t seed = 1;
    bool vatShop = false;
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
        else if (a == QLatin1String("--vat"))
            vatShop = true;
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
    const int salesCount = std::min(count(100000, 10), 999999);
    const int quotationCount = std::min(count(100000, 10), 999999);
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
    // The tax system is one choice of the settings screen, stored in both rows.
    if (vatShop) {
        db.exec("update shopsys set HAVE_VAT = '1'");
        db.exec("update sevrsys set F_PER1 = '1'");
    }
    const ShopSettings shop = readSettings(db);
    db.exec("begin");

    Random r{seed};
    // Technicians with their commission, staff, brands, work names.
    std::vector<Technician> technicians;
    std::vector<Staff> staff;
    {
        Insert maker(db, "maker", {"MAK_NO", "MAK_NAME", "MAK_COM", "MAK_ADD1", "MAK_ADD2", "MAK_ADD4", "MAK_ZIP",
                                   "MAK_TEL", "SALARY"});
        for (int i = 1; i <= 30; ++i) {
            Technician t{"T" + Pad(i, 3), std::string("ช่าง") + r.pick(firstNames) + " " + r.pick(lastNames),
                         double(r.pick(commissions))};
            technicians.push_back(t);
            maker << t.code << t.name << t.percent << (std::to_string(r.between(1, 999)) + " " + r.pick(roads))
                  << r.pick(districts) << r.pick(provinces) << r.pick(zips) << ("08" + Pad(r.below(100000000), 8))
                  << double(r.between(9000, 25000));
            maker.row();
        }
        Insert sale(db, "sale", {"SALE_NO", "SALE_NAME", "SALE_COM", "SALE_ADD1", "SALE_TEL", "SALARY"});
        for (int i = 1; i <= 12; ++i) {
            staff.push_back({"S" + Pad(i, 3), std::string(r.pick(firstNames)) + " " + r.pick(lastNames)});
            sale << staff.back().code << staff.back().name << double(r.between(0, 5)) << r.pick(provinces)
                 << ("08" + Pad(r.below(100000000), 8))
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
            work << Pad(long(i + 1), 3) << workNames[i];
            work.row();
        }
    }

    // Customers: people and companies with Thai addresses (street, district,
    // province in the fourth line as the screens show it).
    std::vector<Party> customers;
    customers.reserve(size_t(customerCount));
    {
        Insert ins(db, "customer", {"CUST_NO", "CUST_FLAG", "CUST_HEAD", "CUST_NAME", "CUST_CARD", "CUST_ATTN",
                                    "CUST_ADD1", "CUST_ADD2", "CUST_ADD3", "CUST_ADD4", "CUST_SEX", "CUST_ZIP",
                                    "CUST_TEL", "CUST_MOBILE", "CUST_CRE", "CUST_DISC", "CUST_GROUP"});
        for (int i = 1; i <= customerCount; ++i) {
            const bool company = r.chance(15);
            Party c;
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
            ins << c.code << (company ? "1" : "0") << head << c.name << Pad(r.next() % 10000000000000ULL, 13)
                << (company ? std::string("ฝ่ายจัดซื้อ") : std::string())
                << (std::to_string(r.between(1, 999)) + "/" + std::to_string(r.between(1, 99)) + " " + r.pick(roads))
                << r.pick(districts) << "" << provinces[province]
                << (company ? "" : (r.chance(50) ? "1" : "2")) << zips[province]
                << ("0" + Pad(r.between(20000000, 99999999), 8)) << ("08" + Pad(r.below(100000000), 8)) << c.terms
                << double(company ? r.pick(companyDiscounts) : 0) << std::to_string(r.below(4));
            ins.row();
            customers.push_back(c);
        }
    }

    // Parts: most kept in stock (CUT_STOCK "1"), service charges not.
    std::vector<Part> parts;
    std::vector<int> stockedParts;
    StockLedger stock;
    parts.reserve(size_t(partCount));
    {
        Insert ins(db, "part", {"PRO_NO", "PRO_NAME", "PRO_GROUP", "PRO_UNIT", "PRO_BRAND", "PRO_MODEL", "ATTRIB",
                                "PRO_BPRICE", "PRO_SPRICE", "PRO_SP2", "PRO_RPRICE", "F_VAT", "TAX_RATE", "WARN_TERM",
                                "PRO_TOTAL", "CUT_STOCK", "PRO_RORDER", "LAST_BUY", "LAST_SALE"});
        for (int i = 1; i <= partCount; ++i) {
            Part p;
            p.code = "885" + Pad(i * 7919LL % 10000000000LL, 10);
            const bool stocked = !r.chance(8);
            p.brand = r.pick(brands);
            p.name = stocked ? std::string(r.pick(partKinds)) + " " + p.brand + " " + Pad(r.below(10000), 4)
                             : std::string(r.pick(serviceCharges)) + " " + r.pick(itemTypes);
            p.unit = stocked ? r.pick(units) : "ครั้ง";
            p.cut = stocked ? "1" : "0";
            p.model = p.brand.substr(0, 2) + "-" + Pad(r.below(100000), 5);
            p.cost = money(r.between(20, 20000) * (r.chance(70) ? 0.1 : 1.0));
            p.price = money(p.cost * (1.2 + r.below(60) / 100.0));
            p.taxRate = 7.0;
            const std::string vatMark = r.chance(50) ? "1" : "0";
            p.warnTerm = stocked ? r.pick(warranties) : "";
            const double base = stocked ? r.between(40, 120) : 0;
            p.reorder = r.between(0, 10);
            ins << p.code << p.name << Pad(r.between(1, 20), 2) << p.unit << p.brand << p.model << "" << p.cost
                << p.price << money(p.price * 0.95) << money(p.price * 1.1) << vatMark << p.taxRate << p.warnTerm
                << base << p.cut << p.reorder << DateText(r.below(Days)) << DateText(r.below(Days));
            ins.row();
            if (stocked)
                stockedParts.push_back(i - 1);
            stock.addPart(base, p.reorder);
            parts.push_back(p);
        }
    }

    // Suppliers: companies, most on credit.
    std::vector<Party> suppliers;
    {
        Insert supply(db, "supply", {"CUST_NO", "CUST_FLAG", "CUST_HEAD", "CUST_NAME", "CUST_ADD1", "CUST_ADD2",
                                     "CUST_ADD4", "CUST_ZIP", "CUST_TEL", "CUST_CRE", "CUST_DISC"});
        for (int i = 1; i <= supplierCount; ++i) {
            const std::string head = r.pick(companies);
            Party s{Pad(i, 5), head + " " + r.pick(companyWords) + "ซัพพลาย " + std::to_string(i), r.pick(terms), 0.0};
            suppliers.push_back(s);
            supply << s.code << "1" << head << s.name << (std::to_string(r.between(1, 999)) + " " + r.pick(roads))
                   << r.pick(districts) << r.pick(provinces) << r.pick(zips)
                   << ("0" + Pad(r.between(20000000, 99999999), 8)) << s.terms << s.discount;
            supply.row();
        }
    }
    db.exec("commit");
    std::fprintf(stderr, "registers: %lld ms\n", (long long)timer.elapsed());

    // The documents, day by day over twenty years, so that the stock on hand
    // is known when each line is written: the day's purchases arrive first,
    // then the jobs, the counter sales and the quotations of the day.
    TradeWriter purchases(db, "order0", "order1", PurchaseKind(shop), shop.typeVat);
    TradeWriter sales(db, "invoice", "invoice1", SalesKind(shop), shop.typeVat);
    JobWriter jobWriter(db, "service", shop.ofNo, shop.typeVat);
    JobWriter quotationWriter(db, "quo_serv", shop.ofNo, shop.typeVat);
    Insert jobSheet(db, "job", {"SERV_NO", "JOB_NO", "JOB_NAME"});
    const std::string quotationPrefix = "QUOT";
    const int lastMonth = MonthOf(Days - 1);
    // Customers: a few regulars bring most of the work.
    auto pickCustomer = [&]() {
        return r.chance(40) ? r.below(std::max(1, customerCount / 50)) : r.below(customerCount);
    };
    // A part for a line that gives out stock: a stocked part only for what
    // is on hand (a few tries, as a clerk would pick another), a service
    // charge as it is. Null when nothing could be given.
    auto partFor = [&](int most, double& qty) -> const Part* {
        for (int attempt = 0; attempt < 4; ++attempt) {
            const int i = r.below(partCount);
            if (!parts[size_t(i)].stocked()) {
                qty = 1;
                return &parts[size_t(i)];
            }
            qty = stock.take(i, r.between(1, most));
            if (qty > 0)
                return &parts[size_t(i)];
        }
        return nullptr;
    };
    auto fillItem = [&](JobDocument& d, int customerIndex) {
        const int device = customerIndex * 3 + r.below(3);
        d.type = r.pick(itemTypes);
        d.brand = r.pick(brands);
        d.model = "M-" + Pad(r.below(10000), 4);
        d.colour = r.pick(colours);
        d.serial1 = std::string(r.pick(brands)).substr(0, 3) + Pad(device, 9);
        d.serial2 = "SN" + Pad(r.below(1000000), 6);
        d.status = r.pick(faults);
        d.damage = r.pick(damages);
        d.technician = &r.pick(technicians);
    };

    int purchaseNo = 0, salesNo = 0, job = 0, purchase = 0, sale = 0, quotation = 0, sinceCommit = 0;
    int jobRunning[2] = {0, 0}, quotationRunning[2] = {0, 0};
    db.exec("begin");
    for (int day = 0; day < Days; ++day) {
        for (; purchase < purchaseCount && dayOf(purchase, purchaseCount) == day; ++purchase, ++sinceCommit) {
            // Parts that ran low come first, the rest is bought ahead.
            std::vector<TradeLine> lines;
            const int lineCount = r.between(1, 8);
            for (int l = 0; l < lineCount; ++l) {
                int i = stock.nextLow();
                double qty = 0;
                if (i >= 0) {
                    qty = parts[size_t(i)].reorder + r.between(10, 30);
                } else {
                    i = r.pick(stockedParts);
                    qty = r.between(1, 20);
                }
                stock.receive(i, qty);
                lines.push_back({&parts[size_t(i)], qty, parts[size_t(i)].cost, r.chance(10) ? 5.0 : 0.0});
            }
            const std::string reference = r.chance(60) ? "IV" + Pad(r.below(1000000), 6) : "";
            purchases.write(purchases.number(++purchaseNo), day, r.pick(suppliers), r.pick(staff), reference,
                            lines);
        }
        for (; job < jobs && dayOf(job, jobs) == day; ++job, ++sinceCommit) {
            const int system = r.chance(30) ? 1 : 0; // 0 flat-rate, 1 VAT
            JobDocument d;
            d.vat = system == 1;
            d.number = shop.jobPrefix[system] + (d.vat ? "2" : "1") + Pad(++jobRunning[system], 6);
            d.day = day;
            const int age = Days - day; // days before the newest job
            // Old jobs are returned; recent ones are still in repair or finished.
            d.process = age > 60 ? (r.chance(97) ? 2 : r.below(2)) : (age > 10 ? r.below(3) : r.below(2));
            const int ci = pickCustomer();
            d.customer = &customers[size_t(ci)];
            fillItem(d, ci);
            // About 3 lines a job: a tenth have none, a third of the rest one more.
            const int lineCount = r.chance(10) ? 0 : r.between(1, 5) + (r.chance(33) ? 1 : 0);
            for (int l = 0; l < lineCount; ++l) {
                double qty = 0;
                const Part* p = partFor(3, qty);
                const double discount = r.chance(20) ? r.pick(lineDiscounts) : 0;
                if (p)
                    d.lines.push_back({p, qty, p->price, discount, d.vat ? p->taxRate : 0.0});
            }
            if (r.chance(20)) {
                const int w = r.below(int(std::size(workNames)));
                jobSheet << d.number << Pad(w + 1, 3) << workNames[w];
                jobSheet.row();
            }
            const bool appointment = r.chance(10);
            d.evalDate = DateText(day);
            const int recvDay = day + r.between(7, 14);
            if (d.process >= 1)
                d.finiDate = DateText(day + r.between(1, 7));
            if (d.process == 2) {
                d.recvDate = DateText(recvDay);
                d.dueDate = DueDate(d.recvDate, d.customer->terms);
            }
            if (appointment) {
                d.nextDate = DateText(day + r.between(1, 30));
                d.nextTime = r.pick(times);
                d.nextServ = r.pick(faults);
            }
            d.discount = d.vat ? 0 : (r.chance(10) ? 50.0 : 0.0);
            // Cash is paid at once; a returned credit job waits for its
            // billing group to be billed and collected.
            const bool cash = d.customer->terms == "สด";
            if (cash)
                d.fgOk = 1;
            else if (d.process == 2)
                d.fgOk = billingState("0" + d.recvDate.substr(8, 2) + d.recvDate.substr(3, 2) + d.number.substr(4, 1)
                                          + d.customer->code,
                                      lastMonth - MonthOf(recvDay));
            jobWriter.write(d);
        }
        for (; sale < salesCount && dayOf(sale, salesCount) == day; ++sale, ++sinceCommit) {
            Party buyer = customers[size_t(pickCustomer())];
            buyer.discount = 0;
            std::vector<TradeLine> lines;
            const int lineCount = r.between(1, 4);
            for (int l = 0; l < lineCount; ++l) {
                double qty = 0;
                if (const Part* p = partFor(3, qty))
                    lines.push_back({p, qty, p->price, r.chance(10) ? 5.0 : 0.0});
            }
            if (!lines.empty())
                sales.write(sales.number(++salesNo), day, buyer, r.pick(staff), "", lines);
        }
        for (; quotation < quotationCount && dayOf(quotation, quotationCount) == day; ++quotation, ++sinceCommit) {
            const int system = r.chance(30) ? 1 : 0;
            JobDocument d;
            d.vat = system == 1;
            d.number = quotationPrefix + (d.vat ? "2" : "1") + Pad(++quotationRunning[system], 6);
            d.day = day;
            const int ci = pickCustomer();
            d.customer = &customers[size_t(ci)];
            fillItem(d, ci);
            d.colour.clear(); // not on the quotation screen
            d.rem2 = r.pick(inspections);
            d.rem = r.pick(notes);
            const int lineCount = r.between(1, 5);
            for (int l = 0; l < lineCount; ++l) {
                const Part& p = parts[size_t(r.below(partCount))];
                const double qty = p.stocked() ? r.between(1, 3) : 1;
                const double discount = r.chance(20) ? r.pick(lineDiscounts) : 0;
                d.lines.push_back({&p, qty, p.price, discount, d.vat ? p.taxRate : 0.0});
            }
            d.discount = d.vat ? 0 : (r.chance(10) ? 100.0 : 0.0);
            d.fgOk = d.customer->terms == "สด" ? 1 : 0;
            quotationWriter.write(d);
        }
        if (sinceCommit >= 100000) {
            db.exec("commit");
            db.exec("begin");
            sinceCommit = 0;
            std::fprintf(stderr, "documents to %s: %d jobs (%lld ms)\n", DateText(day).c_str(), job,
                         (long long)timer.elapsed());
        }
    }
    db.exec("commit");
    std::fprintf(stderr, "documents: %d jobs, %d purchases, %d sales, %d quotations (%lld ms)\n", jobs,
                 purchaseNo, salesNo, quotation, (long long)timer.elapsed());

    for (const QString& sql : schema::CreateStatements(schema::Engine::Sqlite))
        if (sql.contains(QLatin1String(" index ")))
            db.exec(sql.toStdString());
    std::fprintf(stderr, "indexes: %lld ms\n", (long long)timer.elapsed());
    // Closes once the last prepared insert is finalized, at the end of main.
    sqlite3_close_v2(db.handle);
    std::printf("%s\n", file.c_str());
    return 0;
}
