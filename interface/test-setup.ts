// Every interface test starts with an empty in-memory IndexedDB.
import 'fake-indexeddb/auto';
