#pragma once
// Service jobs (service, service1) and repair quotations (quo_serv,
// quo_serv1) as the job and quotation screens write them: the same columns,
// the program's own line amounts, totals, commission and billing key.
#include "Shop.h"
#include "Sqlite.h"

#include <string>
#include <vector>

struct JobLine {
    const Part* part = nullptr;
    double qty = 0, price = 0, discount = 0, taxRate = 0;
};

struct JobDocument {
    std::string number;
    int day = 0;
    bool vat = false;
    const Party* customer = nullptr;
    const Technician* technician = nullptr;
    std::string type, brand, model, colour, serial1, serial2, status, damage, rem, rem2;
    int process = 0;
    std::string evalDate = BlankDate, finiDate = BlankDate, recvDate = BlankDate, dueDate = BlankDate;
    std::string nextDate = BlankDate, nextTime, nextServ;
    double discount = 0; // whole-document discount in baht (flat-rate only)
    int fgOk = 0;
    std::vector<JobLine> lines;
};

class JobWriter {
public:
    // `tables` is "service" or "quo_serv"; the lines go to its "1" table.
    JobWriter(Db& db, const std::string& table, std::string ofNo, std::string typeVat);
    void write(const JobDocument& d);

private:
    std::string m_ofNo, m_typeVat;
    Insert m_header, m_line;
};
