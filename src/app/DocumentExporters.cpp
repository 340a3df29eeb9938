/*
 * Calls the exporter registration of the labels, parts list, reports and documents modules, one
 * after another.
 */
#include "app/DocumentExporters.h"
#include "documents/DocumentRegistry.h"
#include "labels/CustomerDocuments.h"
#include "reports/PartsList.h"
#include "reports/ReportDocument.h"

void RegisterDocumentExporters()
{
    labels::RegisterExporters();
    partslist::RegisterExporter();
    reports::RegisterDocuments();
    documents::RegisterExporters();
}
