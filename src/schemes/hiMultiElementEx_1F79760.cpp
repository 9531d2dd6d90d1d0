/*
 * Creates the second number formatting copy for a container, handed back as an owned
 * TClassMultiBase.
 */
#include "hiMultiElementEx_1F79760.h"

#include "runtime/containers/THIEditMultiEx.h"
#include "runtime/containers/THIMultiElementEx.h"

namespace fli {

std::unique_ptr<TClassMultiBase> TClassMultiElementEx_1F79760::create(THIMultiElementEx& container,
                                                                      Element* parentControl) {
    // The parent control is passed on, but the shared constructor ignores it.
    return std::make_unique<TClassMultiElementEx_1F79760>(container, parentControl);
}

} // namespace fli
