#include "DocumentExporters.h"
#include "reports/PartsList.h"

void RegisterDocumentExporters()
{
    partslist::RegisterExporter();
}
