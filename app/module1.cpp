#include "app/module1.h"

#include "app/run_state.h"
#include "windows/form3.h"
#include "windows/form_registry.h"

namespace Module1 {

void Main()
{
    ScreenState = 1;
    OpenForm<Form3>();
}

}  // namespace Module1
