// Service mode: the service menu of the heating contractor.
#pragma once

#include "kernel/hsm.h"

StateResult BSVM_Servicemenue(Hsm* me, const Event* e);
