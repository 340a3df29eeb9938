#include "DocumentExporters.h"
#include "labels/CustomerDocuments.h"

void RegisterDocumentExporters()
{
    labels::RegisterExporters();
}
