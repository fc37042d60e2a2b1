/*
 * Registers the revision idents of the text functions as one component; the RegisterRevision calls
 * stand between the begin call with the component's name and the end call.
 */
#include "ConfigControl.h"
#include "TextFunctions.h"

void RegisterTextFunctions() {
    BeginConfigComponent("Text Functions ");
    RegisterRevision("%Z% TextFunctions KT3102:01 TextFunctions $Revision: 1.14 $");
    RegisterRevision("%Z% TextFunctions KT3102:02 tokenise $Revision: 1.3 $");
    RegisterRevision("%Z% TextFunctions KT3102:03 Files $Revision: 1.2 $");
    RegisterRevision("%z% TextFunctions KT3102  Formats $Revision: 1.10 $");
    RegisterRevision("%Z% TextFunctions KT3102:05 TextFcnsConfig $Revision: 1.1 $");
    EndConfigComponent();
}
