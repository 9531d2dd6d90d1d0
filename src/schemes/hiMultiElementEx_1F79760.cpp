#include "hiMultiElementEx_1F79760.h"

#include "runtime/containers/THIEditMultiEx.h"
#include "runtime/containers/THIMultiElementEx.h"

namespace fli {

THIEditMultiEx* TClassMultiElementEx_1F79760::create(THIMultiElementEx& container,
                                                     Element* parentControl, void* ownerScheme) {
    return (new TClassMultiElementEx_1F79760(container, parentControl, ownerScheme))->boundary();
}

} // namespace fli
