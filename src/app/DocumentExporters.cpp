#include "app/DocumentExporters.h"
#include "documents/DocumentRegistry.h"
#include "labels/CustomerDocuments.h"
#include "reports/PartsList.h"

void RegisterDocumentExporters()
{
    labels::RegisterExporters();
    partslist::RegisterExporter();
    documents::RegisterExporters();
}
