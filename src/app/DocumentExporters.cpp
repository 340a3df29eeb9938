#include "DocumentExporters.h"

void RegisterDocumentExporters()
{
}
