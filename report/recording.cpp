#include "report/recording.h"

void RecordSpeakerTime() {}
