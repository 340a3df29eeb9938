/*
 * Builds the two fixed declarations that configure the shared job screen: one for service jobs and
 * one for repair quotations. Each factory takes its table set first and hands that same set to the
 * declaration, the header form options and the lines panel options, so all three work on one
 * header and line table pair. The job declaration leaves the quotation texts empty, which makes
 * the screen use its defaults, while the quotation declaration fills them and turns progress
 * following off.
 */
#include "service/JobScreenDeclaration.h"
#include "common/Globals.h"

JobScreenDeclaration JobScreenDeclaration::Jobs()
{
    const jobs::JobTables tables = jobs::JobTables::Jobs();
    // The empty fields are the fallbacks: None prints the intake receipt picked by the paper
    // setting, and an empty prefix or window title makes the screen take them from the tax system.
    JobScreenDeclaration d{.className = QStringLiteral("TServ_Pro"),
                           .tables = tables,
                           .openFlag = &ServProOpen,
                           .form = {.tables = tables, .followsProgress = true, .firstDateCaptionCategory1 = {}},
                           .lines = {.tables = tables,
                                     .printCaption = QStringLiteral("พิมพ์รายการอะไหล่"),
                                     .closeCaption = QStringLiteral("จบ/&ยกเลิก"),
                                     .entryTitle = {}},
                           .followsProgress = true,
                           .printCaption = QStringLiteral("ใบ&รับซ่อม"),
                           .printedDocument = JobDocument::None,
                           .partsListCaption = {},
                           .fixedPrefix = {},
                           .windowTitle = {},
                           .afterNumberingFailed = {}};
    return d;
}

JobScreenDeclaration JobScreenDeclaration::Quotations()
{
    const jobs::JobTables tables = jobs::JobTables::Quotations();
    // A non-empty fixedPrefix also makes the screen choose mode 7 or 8 from F_PER1 when it first
    // activates, whatever mode it was built with.
    JobScreenDeclaration d{.className = QStringLiteral("TService"),
                           .tables = tables,
                           .openFlag = &ServiceOpen,
                           .form = {.tables = tables,
                                    .followsProgress = false,
                                    .firstDateCaptionCategory1 = QStringLiteral("วันที่เสนอราคา"),
                                    .showsInspection = true},
                           .lines = {.tables = tables,
                                     .printCaption = {},
                                     .closeCaption = QStringLiteral("&ยกเลิก"),
                                     .entryTitle = QStringLiteral("เพิ่ม")},
                           .followsProgress = false,
                           .printCaption = QStringLiteral("ใบเสนอราคา"),
                           .printedDocument = JobDocument::TrQuotation,
                           .partsListCaption = QStringLiteral("พิมพ์อะไหล่"),
                           .fixedPrefix = QStringLiteral("QUOT"),
                           .windowTitle = QStringLiteral("ซ่อม / เสนอราคา"),
                           .afterNumberingFailed = QStringLiteral("ไม่สามารถบันทึกข้อมูลได้...")};
    return d;
}
