
package quiet;

import java.util.*;
import java.sql.*;
import org.springframework.jdbc.core.BatchPreparedStatementSetter;
import org.springframework.beans.factory.annotation.Autowired;
import org.springframework.jdbc.core.JdbcTemplate;
import org.springframework.stereotype.Service;

@Service
public class Quiet {
	@Autowired JdbcTemplate jdbcTemplate;

	// ----------------------------------------------------------------
	// SEJAVA-04: tJavaFuncReturnsList
	List<String> labels() {
		StringBuilder buf=new StringBuilder();
		buf.append("select label from tag order by code");
		return jdbcTemplate.queryForList(buf.toString(), String.class);
	}

	// ----------------------------------------------------------------
	// SEJAVA-02: tJavaFuncReturnsVoid
	public void touch( String body ) {
		StringBuilder buf=new StringBuilder();
		buf.append("insert into note (body) values (?)");
		jdbcTemplate.update(buf.toString(), new Object[]{ body });
	}
}

