#pragma once

#include <QPrinter>
#include <functional>
#include <memory>

class QWidget;

// Printing the chart's page: on the default printer at once, without a print dialog; where nothing could be
// printed, the offer to save the same page as a PDF file and the file dialog that says where.

// Makes the printer for one print; null when there is no printer to print on.
using PrinterFactory = std::function<std::unique_ptr<QPrinter>()>;

// The default printer, ready to print; null when there is none or it cannot print.
std::unique_ptr<QPrinter> defaultPrinter();

// Prints the page on the factory's printer. Where there is none, or the print fails, tells the user over window
// that nothing was printed and offers the PDF instead, saved where the user says.
void printTable(QWidget *window, const PrinterFactory &printerFactory);
