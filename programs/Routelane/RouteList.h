#pragma once
// Routelane's route list, free of any window: the company-route files
// ("ORIG_DEST_NAME.Flp", the extension in any case) of one folder, split into
// their codes and route name, with the airports looked up in the airport
// table; the distinct origin and destination codes for the two combos; at
// most kMaxRows rows. The whole file name is kept, so every listed row opens.
#include <functional>
#include <string>
#include <vector>

class AirportManager;

class RouteList {
public:
    static constexpr int kMaxRows = 1024;
    static constexpr int kMaxCodes = 1024;
    static constexpr int kCodeWidth = 4;

    struct NameFields {
        std::string origin;       // field 1
        std::string destination;  // field 2
        std::string route;        // field 3 up to its first "."
    };
    struct Row {
        std::string file;  // the whole file name, extension included
        NameFields fields;
        std::string originName, destinationName;
        int originIndex = 0, destinationIndex = 0;
    };

    // Null airports: no row is ever listed (the codes are still collected).
    explicit RouteList(AirportManager* airports) : airports_(airports) {}

    // Splits a file name at "_"; false (nothing listed) without three fields
    // or without a "." in the third.
    static bool SplitName(const char* fileName, NameFields* out);
    // "*.Flp" ignoring case, a plain name (no folder part).
    static bool IsRouteFileName(const char* fileName);
    // Codes equal once leading and trailing blanks are left out.
    static bool EqualIgnoringBlanks(const std::string& a, const std::string& b);

    // The route files of the folder in name order; false with the system's
    // error text when the folder cannot be read.
    bool ScanFolder(const std::string& folder, std::vector<std::string>* names);

    // Every route whose both airports are known.
    bool ListAll(const std::string& folder);
    // Routes whose origin (byOrigin) or destination code equals the code,
    // airports known or not.
    bool ListFiltered(const std::string& folder, bool byOrigin, const std::string& code);
    // Distinct codes in the order first found.
    bool CollectCodes(const std::string& folder);

    void Clear() { rows_.clear(); }
    int GetRouteCount() const { return static_cast<int>(rows_.size()); }
    const Row* GetRow(int i) const;
    const std::vector<std::string>& GetOrigins() const { return origins_; }
    const std::vector<std::string>& GetDestinations() const { return destinations_; }
    const std::string& GetScannedFolder() const { return scannedFolder_; }
    const std::string& GetErrorText() const { return error_; }

    // The path of a listed row's file inside the scanned folder; empty for a
    // row that does not exist.
    std::string RouteFilePath(int row) const;

    // The page's count line after a listing.
    static std::string CountLine(int count);
    static std::string CountLineFrom(int count, const std::string& code);
    static std::string CountLineTo(int count, const std::string& code);

private:
    // The rows of the folder's files that keep takes, up to the limit.
    bool List(const std::string& folder, bool needAirports, const std::function<bool(const Row&)>& keep);
    bool MakeRow(const std::string& file, bool needAirports, Row* row);
    void LookUp(const std::string& code, int* index, std::string* name);
    static void AddCode(std::vector<std::string>& table, const std::string& code);

    AirportManager* airports_;
    std::vector<Row> rows_;
    std::vector<std::string> origins_, destinations_;
    std::string scannedFolder_;
    std::string error_;
};
