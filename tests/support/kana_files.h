#pragma once

#include "records/kana_records.h"
#include "records/page_element.h"

/// The real course's kana files in the present mother language, for showing a panel without the chart.
namespace support::kana_files {

struct BasicsPage {
    records::PageElements uiArray;
    records::BasicsSlides msArray;
};

/// `number` names the file: 225 is the あ row, and 1 the first basics page.
records::KanaList row(int number);
BasicsPage basicsPage(int number);

} // namespace support::kana_files
