#pragma once

#include "outputs/output_job.h"
#include "platform/report/field_catalog.h"

namespace quendo {

/// What the forms of a report ID receive for the job's race, with the Czech captions under which the
/// designer offers it. An ID that no output prints has no fields.
FieldCatalog fieldCatalog(const OutputJob &job, const QString &reportId);

} // namespace quendo
